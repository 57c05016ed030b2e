/*
 * Carries the game from the title scene to its first game scene through routines, signals and
 * popups. Start launches TestCheck, which fetches the server list, and the checks after it either
 * go straight on or put up a popup and wait for the player. Login and ChannelCheck are reached
 * through the signals connected in Awake, not by direct calls. A server list that fails, cannot be
 * read or comes too late restarts the game.
 */
#include "game/server/TitleUIMgr.h"

#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/ui/Widgets.h"
#include "game/core/ConfigMgr.h"
#include "game/core/FadeMgr.h"
#include "game/core/LoadingMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/ChannelMgr.h"
#include "game/server/LoginMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/ReplyData.h"
#include "game/server/TermMgr.h"
#include "game/tables/CSVMgr.h"

#include <nlohmann/json.hpp>
#include <sigc++/adaptors/track_obj.h>

namespace game {

namespace {

constexpr std::string_view TimeOutRoutine = "TimeOut";
constexpr double TimeOutSeconds = 20;
constexpr double RetrySeconds = 1;

// Outlives the scene: a server that is down fails at once, and must not be asked again every frame.
struct NextAttempt {
    double realTime = 0;
};

// A transfer error is thrown as a ReplyError, so that TestCheck treats it like a reply that cannot
// be read. If the list names version 12, build 11 takes the Live addresses and build 12 the Test
// ones.
void ApplyServerList(const HttpTransfer& transfer)
{
    if (!transfer.error.empty())
        throw ReplyError(transfer.error);
    const nlohmann::json parsed = ParseReply(transfer.body);
    const ReplyData list(parsed);
    // The listed version is the one on trial; every earlier build is live.
    const std::string servers = SystemMgr::GetVersion() < list["Version"].Int() ? "Live" : "Test";
    Config().SetIP(list["IP"][servers].Text());
    Tables().SetCDN(list["CDN"][servers].Text());
    Config().SetChannel(list["Channel"].Count());
}

void StartOver(const std::string& reason)
{
    LogWarning("no server list: " + reason);
    System().Restart();
}

}  // namespace

void TitleUIMgr::Awake()
{
    ui::Layout::Load("title/Title", GetNode()).Get<ui::Label>("Notice")->SetText(Config().GetCopylight());
    Tables().tablesLoaded.connect(sigc::track_obj(&TitleUIMgr::Login, *this));
    Network().loggedIn.connect(sigc::track_obj(&TitleUIMgr::ChannelCheck, *this));
}

void TitleUIMgr::Start()
{
    // A restart can come in a pause, or in the middle of a change of scene.
    Time().SetScale(1);
    FadeMgr::Instance()->FaceHide();
    LoadingMgr::Instance()->Close();

    WaitingMgr::Instance()->Show();
    StartRoutine("TestCheck", TestCheck());
}

Routine TitleUIMgr::TestCheck()
{
    // A reference into the shared state, so that the time set below is still there for the scene
    // that follows a restart.
    double& nextAttempt = Engine::Current().Shared<NextAttempt>().realTime;
    co_await Until([&] { return Time().RealNow() >= nextAttempt; });
    // Set before the request goes out, so even one that fails at once is followed by a pause: an
    // attempt at 40.0 seconds holds the next back until 41.0.
    nextAttempt = Time().RealNow() + RetrySeconds;

    const HttpTransferPtr transfer = GetPlatform().http.Get(Config().GetTestCheck());
    StartRoutine(TimeOutRoutine, TimeOut());
    co_await Until([&] { return transfer->done; });
    // Without this the time-out would still fire and restart the game after the list had come.
    StopRoutine(TimeOutRoutine);

    try {
        ApplyServerList(*transfer);
        TermCheck();
    } catch (const ReplyError& error) {
        StartOver(error.what());
    }
}

Routine TitleUIMgr::TimeOut()
{
    co_await Seconds(TimeOutSeconds);
    StartOver("it did not come in time");
}

void TitleUIMgr::TermCheck()
{
    if (Prefs().GetTerm()) {
        LoginCheck();
        return;
    }
    // The waiting popup makes way only where the player has to act; on the direct path it stays
    // up.
    WaitingMgr::Instance()->Close();
    TermMgr::Instance()->Show(TermMgr::Mode::FirstRun);
}

void TitleUIMgr::LoginCheck()
{
    if (Prefs().GetLoginType() != PrefsMgr::None) {
        // Login is not called from here: it follows when the tables signal that they are loaded.
        Tables().SetCSV();
        return;
    }
    WaitingMgr::Instance()->Close();
    LoginMgr::Instance()->Show();
}

void TitleUIMgr::Login()
{
    Player().SetArray();
    Network().StartPost();
    Network().Login();
}

void TitleUIMgr::ChannelCheck()
{
    // Channel 0 means that none is chosen yet, so the game is not entered from here.
    if (Player().GetChannel() == 0) {
        ChannelMgr::Instance()->Show();
        return;
    }
    Player().SetTempleCool();
    EnterGame();
}

void TitleUIMgr::Version()
{
    GetPlatform().device.OpenUrl(Config().GetStore());
    System().Quit();
}

void TitleUIMgr::EnterGame()
{
    System().MoveScene(PrefsMgr::GetPrologueShowed() ? SceneName::Stage : SceneName::Prologue);
}

}  // namespace game
