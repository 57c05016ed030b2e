/*
 * Keeps the player's preferences in memory and in the platform's store at once. LoadPrefs reads
 * the stored values over the defaults, and the getters then answer from memory, while every setter
 * goes through Set, which changes both copies. The prologue and notice markers have no member and
 * go straight to the store. Volume changes are also passed to ResourceMgr, and a language change
 * to the canvas.
 */
#include "game/core/PrefsMgr.h"

#include "engine/device/Platform.h"
#include "engine/ui/Canvas.h"
#include "game/core/ResourceMgr.h"
#include "game/core/Settings.h"
#include "game/core/SystemMgr.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view PrologueKey = "PrologueShowed";
constexpr std::string_view NoticeDateKey = "NoticeDate";
constexpr int LastCell = 2;
constexpr int LevelsPerTapAtLaunch = 1;

PrefsStore& Store()
{
    return GetPlatform().prefs;
}

// Each notice has a key of its own: notice 7 is kept under "NoticeSkip7".
std::string NoticeSkipKey(int notice)
{
    return "NoticeSkip" + std::to_string(notice);
}

// The stored language if the game has it, else the device's, else the first.
int ChooseLanguage(int stored)
{
    const auto& languages = GetSettings().languages;
    if (stored >= 0 && stored < std::ssize(languages))
        return stored;
    // A device language that is not in the list gives position 0, so the list must have at least
    // one entry.
    const auto found = std::ranges::find(languages, GetPlatform().device.Language());
    return found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
}

}  // namespace

void PrefsMgr::LoadPrefs()
{
    // Wiping comes before the first read, so that the defaults of the members are what gets
    // loaded.
    if (GetSettings().resetPreferences)
        Store().DeleteAll();

    // Each value is read with the member's present value as the fallback and written back, so
    // after the first launch the store holds the defaults too.
    for (auto* pref : {&m_Term, &m_LoginServer, &m_Platform, &m_BossAuto, &m_CameraShakeOnOff, &m_Info, &m_Quest})
        Set(*pref, Store().GetInt(pref->key, pref->value));
    for (auto* pref : {&m_LoginType, &m_LoginID, &m_UID})
        Set(*pref, Store().GetText(pref->key, pref->value));
    // The key also serves as the sound group here, so the key of m_BGMVolumn has to equal
    // SoundGroup::Music; otherwise its value would land in m_FXVolumn.
    for (auto* pref : {&m_BGMVolumn, &m_FXVolumn})
        SetSound(pref->key, Store().GetFloat(pref->key, pref->value));
    // Cells run from 0 to 2 on both axes, so a stored 5 becomes 2. SetPosition does not clamp, so
    // its caller must stay in range.
    for (auto* pref : {&m_PositionX, &m_PositionY})
        Set(*pref, std::clamp(Store().GetInt(pref->key, pref->value), 0, LastCell));
    // The fallback -1 is no valid position, so a first launch goes on to the device's language.
    Set(m_Language, ChooseLanguage(Store().GetInt(m_Language.key, -1)));
    // The stored number is not read: each launch starts again at one level per tap.
    SetUp(LevelsPerTapAtLaunch);
}

void PrefsMgr::ToggleCameraShakeOnOff()
{
    if (const int stored = m_CameraShakeOnOff.value; stored == 0 || stored == 1)
        Set(m_CameraShakeOnOff, 1 - stored);
}

void PrefsMgr::SetLanguage(int language)
{
    Set(m_Language, language);
    ui::Canvas::Current().Relocalise();
}

float PrefsMgr::GetSound(std::string_view type) const
{
    return type == SoundGroup::Music ? m_BGMVolumn.value : m_FXVolumn.value;
}

void PrefsMgr::SetSound(std::string_view type, float volume)
{
    Set(type == SoundGroup::Music ? m_BGMVolumn : m_FXVolumn, std::clamp(volume, 0.0f, 1.0f));
    // Effects and voice share m_FXVolumn, so all groups are refreshed whichever volume changed.
    for (const std::string_view group : {SoundGroup::Music, SoundGroup::Effects, SoundGroup::Voice})
        Resources().SetSound(group);
}

void PrefsMgr::SetPosition(Cell cell)
{
    Set(m_PositionX, cell.x);
    Set(m_PositionY, cell.y);
}

bool PrefsMgr::GetPrologueShowed()
{
    return Store().GetInt(PrologueKey, 0) != 0;
}

void PrefsMgr::SetPrologueShowed(bool showed)
{
    Store().SetInt(PrologueKey, showed);
}

std::string PrefsMgr::GetNoticeDate()
{
    return Store().GetText(NoticeDateKey, "");
}

void PrefsMgr::SetNoticeDate()
{
    Store().SetText(NoticeDateKey, SystemMgr::GetDate());
}

int PrefsMgr::GetNoticeSkip(int notice)
{
    return Store().GetInt(NoticeSkipKey(notice), 0);
}

void PrefsMgr::SetNoticeSkip(int notice, int skip)
{
    Store().SetInt(NoticeSkipKey(notice), skip);
}

void PrefsMgr::Set(Pref<int>& pref, int value)
{
    // The assignment inside the call updates the member and hands the same value to the store.
    Store().SetInt(pref.key, pref.value = value);
}

void PrefsMgr::Set(Pref<float>& pref, float value)
{
    Store().SetFloat(pref.key, pref.value = value);
}

void PrefsMgr::Set(Pref<std::string>& pref, std::string_view value)
{
    Store().SetText(pref.key, pref.value = value);
}

}  // namespace game
