/*
 * Draws the level-up panel and runs the fairy's work cycle. SetScreen redraws everything after a
 * purchase or a change of step, while Update refreshes just the fairy's gauge and button. The
 * cycle rests on a start time kept with the player: once a full period has passed, the yield is
 * paid and the work starts again. The first pass in the stage scene after a login settles the
 * absence instead. The number of levels per tap lives in the preferences, which the hero rows read
 * as well.
 */
#include "game/heroes/levels/HeroAndFairyMgr.h"

#include "engine/base/Saturate.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/PrefsMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/heroes/HeroDisplay.h"
#include "game/heroes/Screens.h"
#include "game/heroes/levels/FairyAlbumMgr.h"
#include "game/heroes/levels/HeroAddItem.h"
#include "game/heroes/levels/HeroLVUPItem.h"
#include "game/heroes/levels/OfflineReward.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/player/PlayerMgr.h"
#include "text/common.h"
#include "text/heroes.h"

#include <algorithm>
#include <chrono>

namespace game {

namespace {

// The levels that one tap buys.
constexpr std::array Steps{1, 10, 100};
constexpr int TutorialStep = 10;

// Goes round the steps: 1 gives 10, and 100 at index 2 gives (2 + 1) % 3 = 0, so 1 again. A step
// that is not in the list comes back unchanged.
int NextStep(int step)
{
    const auto* found = std::ranges::find(Steps, step);
    return found == Steps.end() ? step : Steps.at((found - Steps.begin() + 1) % Steps.size());
}

// The two largest units: hours and minutes, or minutes and seconds.
std::string ClockText(double seconds)
{
    // A negative remainder, as when the work is overdue, is shown as zero.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(std::max(SaturateToInt(seconds), 0))};
    const auto hours = static_cast<int>(time.hours().count());
    const auto minutes = static_cast<int>(time.minutes().count());
    const auto rest = static_cast<int>(time.seconds().count());
    // 3725 seconds read 01:02 in hours and minutes, 125 seconds read 02:05 in minutes and seconds,
    // and 45 seconds read 0:45.
    if (hours > 0)
        return Format("{0:00}:{1:00}", hours, minutes);
    return minutes > 0 ? Format("{0:00}:{1:00}", minutes, rest) : Format("0:{0:00}", rest);
}

// Measured from the stored start, where 0 stands for work that has not begun.
double SecondsAtWork()
{
    return SystemMgr::GetTimestamp() - Player().GetFairyWorkTime();
}

void OpenFairyAlbum()
{
    PlayClick();
    FairyAlbumMgr::Instance()->Show();
}

void OpenPartyEditor()
{
    PlayClick();
    Hub::Get().ClosePanels();
    Guide::Get().Notify({Script::PartyB});
    HeroListMgr::Instance()->Show(PartyKind::Normal);
}

}  // namespace

void HeroAndFairyMgr::Bind(ui::Layout& layout)
{
    m_HeroLvUpItems = AddParts<HeroLVUPItem>(layout, "Row");
    m_HeroAddItems = AddParts<HeroAddItem>(layout, "Add");
    m_FairyWorkGage = layout.Get<ui::Bar>("Work");
    m_FairyLvUpButton = layout.Get<ui::Button>("FairyLvUp");
    AddHandler("Click_FairyLvUp", &HeroAndFairyMgr::Click_FairyLvUp);
    AddHandler("Click_FairyAlbum", [](int) { OpenFairyAlbum(); });
    AddHandler("Click_Party", [](int) { OpenPartyEditor(); });
    AddHandler("Click_Up", &HeroAndFairyMgr::Click_Up);
}

void HeroAndFairyMgr::Update()
{
    // Without a checked time no work is counted. Dropping the flag here makes the absence be
    // settled anew once the time has been checked again.
    if (!Player().GetCheckTime()) {
        m_OffineGoldReceived = false;
        return;
    }
    // The work goes on while the panel is shut; only the widgets need it open.
    UpdateFairyWork();
    if (IsOpen())
        UpdateFairyControls();
}

void HeroAndFairyMgr::Show()
{
    Open();
    SetScreen();
}

void HeroAndFairyMgr::SetScreen()
{
    using enum Script;
    Guide::Get().Notify({LvUpB, PartyB, Fairy, Party, LvUp});
    GetLayout().Get<ui::Label>("Step")->SetText(Format("+{0} LV ▶", Prefs().GetUp()));
    SetHeroes();
    SetFairy();
}

void HeroAndFairyMgr::SetHeroes()
{
    for (int slot = 0; slot < PartySize; ++slot) {
        // Both parts are told of each slot, and one of them shows: the hero's row for an id of 0
        // or more, the add button for a negative one.
        m_HeroLvUpItems.at(slot)->SetScreen();
        m_HeroAddItems.at(slot)->SetItem(Player().GetHeroSlot(slot));
    }
    ShowTotals(GetLayout().GetAll<ui::Label>("Sum#/Value"), PartyKind::Normal);
}

void HeroAndFairyMgr::SetFairy()
{
    const ui::Layout& layout = GetLayout();
    const PlayerMgr& player = Player();
    layout.Get<ui::Texture>("FairyPortrait")->SetTexture(ResourceMgr::GetTexture("fairyS", player.GetFairy()));
    // Levels are stored from zero, so a stored 0 is shown as Lv. 1.
    layout.Get<ui::Label>("FairyLv")->SetText(Format("Lv. {0}", player.GetFairyLv() + 1));
    layout.Get<ui::Label>("FairyYield")
        ->SetText(Format(Text::FairyYield, player.GetFairyTime(), GetDoubleString(player.GetFairyReward())));
    layout.Get<ui::Label>("FairyLvUp/Price")
        ->SetText(player.GetFairyIsMaxLv() ? GetText(Text::Max)
                                           : GetDoubleString(player.GetFairyLvUpCost(Prefs().GetUp())));
    UpdateFairyControls();
}

void HeroAndFairyMgr::UpdateFairyControls()
{
    const PlayerMgr& player = Player();
    // The gold must cover the whole step: with +10 chosen, the button stays off until all ten
    // levels can be paid.
    m_FairyLvUpButton->SetInteractable(!player.GetFairyIsMaxLv() &&
                                       player.GetFairyLvUpCost(Prefs().GetUp()) <= player.GetResource(ItemId::Gold));
    // With 30 of 120 seconds done, the gauge stands at 0.25 and its text reads 01:30.
    m_FairyWorkGage->SetValue(SecondsAtWork() / player.GetFairyTime());
    m_FairyWorkGage->SetText(ClockText(player.GetFairyTime() - SecondsAtWork()));
}

void HeroAndFairyMgr::UpdateFairyWork()
{
    PlayerMgr& player = Player();
    // A level below zero means there is no fairy at work, so there is neither a yield nor pay for
    // an absence.
    if (player.GetFairyLv() < 0)
        return;
    const bool started = player.GetFairyWorkTime() != 0;

    if (!m_OffineGoldReceived) {
        // The flag stays down until the stage scene is active, and ordinary yields wait with it.
        // Otherwise the absence would be paid as a single period and its start time lost.
        if (SystemMgr::GetActiveScene() != SceneName::Stage)
            return;
        // Raised even when no work had begun, so that the next pass can reach the branch that
        // starts it.
        m_OffineGoldReceived = true;
        if (started)
            PayOfflineReward(SecondsAtWork());
    } else if (!started) {
        player.StartFairyWork();
    } else if (SecondsAtWork() >= player.GetFairyTime()) {
        // One pass pays one yield, however far past the period it comes; longer gaps are the
        // business of PayOfflineReward.
        player.AddResource(ItemId::Gold, player.GetFairyReward());
        player.StartFairyWork();
    }
}

void HeroAndFairyMgr::ResetUp()
{
    Prefs().SetUp(Steps.front());
}

void HeroAndFairyMgr::Click_FairyLvUp()
{
    PlayClick();
    const int levels = Prefs().GetUp();
    // The price is worked out from the level before the purchase, and nothing changes if the gold
    // can't be taken.
    if (!Player().UseResource(ItemId::Gold, Player().GetFairyLvUpCost(levels)))
        return;
    Player().AddFairyLv(levels);
    SetScreen();
    GetLayout().Get<ui::Tween>("FairyPop")->Restart();
}

void HeroAndFairyMgr::Click_Up()
{
    PlayClick();
    // While the guide's overlay is up, a tap sets 10 whatever the step was; otherwise it moves on
    // to the next one.
    Prefs().SetUp(Guide::Get().IsOverlayUp() ? TutorialStep : NextStep(Prefs().GetUp()));
    SetScreen();
}

}  // namespace game
