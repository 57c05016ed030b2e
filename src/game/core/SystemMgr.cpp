/*
 * Moves the game from scene to scene and brings it to its end. A move records its target in
 * m_Scene at once and holds back further normal moves until the loaded signal reaches MoveEnd, so
 * m_Scene can be ahead of the active scene while a load runs. Tallies are credited before a scene
 * is left and before the game quits. SetSystem has to run first, as it connects the signals that
 * MoveEnd and Quit answer.
 */
#include "game/core/SystemMgr.h"

#include "engine/device/Platform.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/WindowEvents.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/PopupMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/SceneController.h"
#include "game/core/Settings.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr double LongestQuitSeconds = 3;

Music MusicOf(std::string_view scene)
{
    if (scene == SceneName::Title || scene == SceneName::Prologue)
        return Music::Title;
    return scene == SceneName::Temple ? Music::Temple : Music::Game;
}

void SwitchMusic(Music wanted)
{
    // The wanted track is not stopped, so music that two scenes share is not cut off between them.
    for (const Music track : {Music::Title, Music::Game, Music::Temple}) {
        if (track != wanted)
            Resources().StopSound(SoundGroup::Music, static_cast<int>(track));
    }
    Resources().PlaySound(SoundGroup::Music, static_cast<int>(wanted));
}

}  // namespace

void SystemMgr::SetSystem()
{
    GetPlatform().device.KeepScreenAwake();
    Time().SetScale(1);
    Listen(Scenes().loaded, this, &SystemMgr::MoveEnd);
    Listen(WindowEvents::Current().closeRequested, this, &SystemMgr::Quit);
}

void SystemMgr::MoveScene(std::string_view scene, Move move)
{
    if (!MayLeaveFor(scene))
        return;
    // A forced move passes even while another scene is loading, which Restart relies on.
    if (!m_Movable && move != Move::Forced)
        return;

    // Must come before m_Scene changes, because CreditTallies compares it with the active scene to
    // find the battle on the screen.
    CreditTallies();
    m_Scene = scene;
    m_Movable = false;
    // A scene that is loaded over itself leaves its music alone.
    if (GetActiveScene() != scene)
        SwitchMusic(MusicOf(scene));
    Scenes().LoadAsync(scene);
}

// Asked even of a forced move. A colosseum that is still loading has not come to its fight, and holds the
// player as it would at its start.
bool SystemMgr::MayLeaveFor(std::string_view scene) const
{
    if (m_Scene == GetActiveScene())
        return SceneController::Get().MayLeaveFor(scene);
    return m_Scene != SceneName::Colosseum || scene != SceneName::Stage;
}

const std::string& SystemMgr::GetActiveScene()
{
    return Scenes().ActiveName();
}

// Only the battle on the screen holds a tally: one whose scene was left was credited then, and one whose
// scene is still loading has earned nothing.
void SystemMgr::CreditTallies() const
{
    if (m_Scene == GetActiveScene() && (m_Scene == SceneName::Stage || m_Scene == SceneName::Boss))
        SceneController::Get().ApplyData();
}

void SystemMgr::Restart()
{
    ++m_RestartCnt;
    restarting.emit();
    PopupMgr::Instance()->ClearPopup();
    Hub::Get().HideBar();
    Guide::Get().Forget();
    MoveScene(SceneName::Title, Move::Forced);
}

void SystemMgr::Quit()
{
    CreditTallies();
    // A further close request finds the routine running, so it does not push the deadline back.
    if (!IsRoutineRunning("Quit"))
        StartRoutine("Quit", QuitWhenSent());
}

void SystemMgr::QuitAtOnce()
{
    Engine::Current().Quit();
}

Routine SystemMgr::QuitWhenSent()
{
    const double deadline = Time().RealNow() + LongestQuitSeconds;
    // The wait is over once nothing is being sent, or at the deadline. m_IsSending is tested
    // before the call because calling an empty std::function throws, and it stays empty until
    // DelayQuitWhile is used.
    co_await Until([&] { return !m_IsSending || !m_IsSending() || Time().RealNow() >= deadline; });
    QuitAtOnce();
}

int SystemMgr::GetVersion()
{
    return GetSettings().version;
}

double SystemMgr::GetTimestamp()
{
    return GetPlatform().device.Timestamp();
}

std::string SystemMgr::GetDate()
{
    const CalendarDate date = GetPlatform().device.LocalDate();
    // 7 March becomes 0307.
    return fmt::format("{:02}{:02}", date.month, date.day);
}

std::string SystemMgr::GetDateTimeText(std::chrono::sys_seconds when)
{
    const std::time_t seconds = when.time_since_epoch().count();
    std::tm date{};
    // gmtime_r applies no time zone, so the hours come out as they were held. A conversion to
    // local time would shift them.
    gmtime_r(&seconds, &date);
    return GetPlatform().device.DateTimeText(date);
}

Color SystemMgr::GetItemFrameColor(int grade)
{
    switch (grade) {
    case -1: return {0.54f, 0.4f, 0.27f, 1};  // brown
    case 1: return {0.33f, 0.53f, 0.17f, 1};  // green
    case 2: return {0.18f, 0.51f, 0.87f, 1};  // blue
    case 3: return {0.51f, 0.13f, 0.71f, 1};  // purple
    case 4: return {0.96f, 0.78f, 0.15f, 1};  // gold
    // Grade 0 lands here too, along with every grade not listed.
    default: return White;
    }
}

}  // namespace game
