/*
 * Runs the popup of one area, whose state follows from the stored return time and the clock.
 * Changes to the party are redrawn at once through SetScreen, while a change of state is noticed
 * by Update, which compares it with m_Drawn and calls DrawState. Hurrying and recalling ask first,
 * so their handlers test the state again once the answer comes. A claim hands over to
 * ExplorationResultMgr, which may call CheckBonus when the first find is closed.
 */
#include "game/modes/expedition/ExplorationListMgr.h"

#include "engine/device/Random.h"
#include "engine/ui/Widgets.h"
#include "game/core/ItemId.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Numbers.h"
#include "game/modes/expedition/ExplorationListItem.h"
#include "game/modes/expedition/ExplorationResultMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/TicketId.h"
#include "game/tables/display/ToolTipMgr.h"
#include "text/expedition.h"

namespace game {
namespace {

using enum ExpeditionState;

// GetExpeditionState reads any time of zero or less as idle.
constexpr double NotRunning = -1;
// An expedition of 7200 seconds is worth 7200 / 360 = 20 points.
constexpr double SecondsPerBattlePoint = 360;
constexpr int Certain = 100;
// The bonus box comes straight after the tiers, so its index equals their number.
constexpr int BonusBox = ExplorationTiers;

}  // namespace

void ExplorationListMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<ExplorationListItem>("List");
    m_Slots = HeroCard::AllIn(layout, "Slot#/Hero");
    m_StartButton = layout.Get<ui::Button>("Start");
    m_AutoButton = layout.Get<ui::Button>("Auto");
    m_RewardButton = layout.Get<ui::Button>("Reward");
    m_Price = layout.Get<ui::Label>("Price");
    AddHandler("Click_Close", &ExplorationListMgr::Click_Close);
    AddHandler("Click_HeroSlot", &ExplorationListMgr::Click_HeroSlot);
    AddHandler("Click_Auto", &ExplorationListMgr::Click_Auto);
    AddHandler("Click_Start", &ExplorationListMgr::Click_Start);
    AddHandler("Click_Reward", &ExplorationListMgr::Click_Reward);
    AddHandler("Click_Box", &ExplorationListMgr::Click_Box);
}

void ExplorationListMgr::Show(int area)
{
    // The area must be set before anything is drawn, as all the drawing reads it. Open has to come
    // before SetScreen, because the Animate loop that this starts runs only while the popup is
    // open.
    m_Selected = area;
    Open();
    DrawOffer();
    SetScreen();
}

void ExplorationListMgr::Update()
{
    if (!IsOpen())
        return;
    // The state can change by the clock alone, and the handlers that start, hurry or recall a
    // party only write the time, so this comparison is what brings their buttons up to date.
    if (GetState() != m_Drawn)
        DrawState();
    // Set on every update, since the price falls as the party nears home.
    m_Price->SetText(Format("{0}", m_Drawn == Running ? CalFinishDiamond(GetExpeditionSecondsLeft(m_Selected)) : 0));
}

int ExplorationListMgr::GetFreeSlots() const
{
    return PartySize - Player().GetExplorationHeroCnt(m_Selected);
}

void ExplorationListMgr::GetList()
{
    // Rows are indexes into m_HeroList, so the list must be refilled whenever this vector is
    // replaced.
    m_HeroList = GetExpeditionCandidates(m_Selected);
    m_List->Fill(static_cast<int>(m_HeroList.size()));
    GetLayout().Get("Nobody")->SetActive(m_HeroList.empty());
}

void ExplorationListMgr::SetScreen()
{
    // The candidates are fetched again because a hero who joins a party drops out of them, and one
    // who leaves it can come back.
    GetList();
    const std::span<const int> party = Player().GetExplorationHeroes(m_Selected);
    for (size_t slot = 0; slot < m_Slots.size(); ++slot) {
        // The party fills the slots from the first one on, and the slots past its end are hidden.
        const bool taken = slot < party.size();
        m_Slots[slot]->SetActive(taken);
        if (taken)
            ShowTraveller(*m_Slots[slot], party[slot]);
    }
    // This chance depends on the party, so it is drawn here, while the fixed chances of the tiers
    // are left to DrawOffer.
    GetLayout().GetAll<ui::Label>("Box#/Chance")[BonusBox]->SetText(Format("{0}%", CalBonusPercent(party)));
    DrawState();
}

void ExplorationListMgr::DrawOffer()
{
    const ui::Layout& layout = GetLayout();
    const CSVMgr& tables = Tables();
    layout.Get<ui::Sprite>("Town")->SetSprite(Format("Town{0}", m_Selected));
    layout.Get<ui::Label>("Name")->SetText(tables.GetExplorationName(m_Selected));
    layout.Get<ui::Label>("Description")->SetText(tables.GetExplorationDescription(m_Selected));
    layout.Get<ui::Label>("Duration")
        ->SetText(Format(Text::ExpeditionDuration, GetDateTime(tables.GetExplorationTime(m_Selected), 1)));
    layout.Get<ui::Label>("Experience")
        ->SetText(Format(Text::ExpeditionExperience, tables.GetExplorationExp(m_Selected)));
    const auto chances = layout.GetAll<ui::Label>("Box#/Chance");
    for (int tier = 0; tier < ExplorationTiers; ++tier)
        chances[tier]->SetText(
            Format("{0}%", ToPercent(static_cast<float>(tables.GetExplorationPercent(m_Selected, tier)))));
}

void ExplorationListMgr::DrawState()
{
    m_Drawn = GetState();
    const bool idle = m_Drawn == Idle;
    // An idle area can start only with a full party. While the party is away the same button
    // recalls it, and once it is home the button is off.
    m_StartButton->SetOn(idle ? GetFreeSlots() == 0 : m_Drawn == Running);
    m_StartButton->SetText(GetText(idle ? Text::ExpeditionStart : Text::ExpeditionRecall));
    // This button fills the party while the area is idle and offers to hurry it while it is away.
    m_AutoButton->SetOn(m_Drawn != Finished);
    m_RewardButton->SetOn(m_Drawn == Finished);
    for (const auto& widget : GetLayout().GetEach({"Fill", "Choice"}))
        widget->SetActive(idle);
    for (const auto& widget : GetLayout().GetEach({"Hurry", "Progress"}))
        widget->SetActive(!idle);
    StartRoutine("Animate", Animate());
}

Routine ExplorationListMgr::Animate()
{
    // The loop ends when the popup closes, and the next Show starts a new one through DrawState.
    for (; IsOpen(); m_Walker.Step()) {
        // The run step also sets the number of dots, which goes 0, 1, 2 and then back to 0.
        const std::string underWay =
            Format("{0}{1}\n{2}", Text::ExpeditionOnTheRoad, std::string(m_Walker.GetRunStep(), '.'),
                   GetDateTime(GetExpeditionSecondsLeft(m_Selected), Walker::TimeUnits));
        GetLayout().Get<ui::Label>("State")->SetText(m_Drawn == Running ? underWay : GetText(Text::ExpeditionHome));
        GetLayout().Get<ui::Sprite>("Walker")->SetSprite(m_Walker.GetSprite(m_Drawn));
        co_await Seconds(Walker::FrameSeconds);
    }
}

void ExplorationListMgr::AddHero(int row)
{
    // Click_Start sends off only a full party, so this test also keeps heroes from joining one
    // that is away.
    if (GetFreeSlots() <= 0)
        return;
    // The row must be turned into a hero before SetScreen replaces the list.
    Player().AddExplorationHero(m_Selected, GetHero(row));
    SetScreen();
}

void ExplorationListMgr::Click_HeroSlot(int slot)
{
    PlayClick();
    // A party can be changed only while idle, and a tap on an empty slot does nothing.
    if (GetState() != Idle || slot >= Player().GetExplorationHeroCnt(m_Selected))
        return;
    Player().RemoveExplorationHero(m_Selected, slot);
    SetScreen();
}

void ExplorationListMgr::Click_Auto()
{
    PlayClick();
    if (GetState() == Idle) {
        FillParty();
    } else if (GetState() == Running) {
        // The price in the question is the one at this moment. ExplorationFinish works it out
        // again, so a slow answer can cost less.
        AskToConfirm(Format(Text::ExpeditionAskFinish, CalFinishDiamond(GetExpeditionSecondsLeft(m_Selected))),
                     Guarded(&ExplorationListMgr::ExplorationFinish));
    }
}

void ExplorationListMgr::FillParty()
{
    // Counted once before the loop, because each hero added leaves one slot fewer.
    const int wanted = GetFreeSlots();
    // It is all or nothing: with three free slots and two candidates, nobody is added.
    if (wanted <= 0 || std::ssize(m_HeroList) < wanted)
        return;
    // m_HeroList stays as it is during the loop, so the first rows are different heroes, and the
    // strongest ones.
    for (int row = 0; row < wanted; ++row)
        Player().AddExplorationHero(m_Selected, GetHero(row));
    SetScreen();
}

void ExplorationListMgr::ExplorationFinish()
{
    // The party may have come home while the question was open, and then there is nothing left to pay for.
    if (GetState() != Running)
        return;
    // If the diamonds cannot be taken, the expedition goes on unchanged.
    if (!Player().UseResource(ItemId::Diamond, CalFinishDiamond(GetExpeditionSecondsLeft(m_Selected))))
        return;
    // A ticket is used up if there is one, but having none does not stop the hurry.
    if (Player().GetChargedItem(TicketId::Expedition) > 0)
        Player().UseChargedItem(TicketId::Expedition);
    // A return time of now leaves no seconds but is still above zero, which reads as finished
    // rather than idle.
    Player().SetExplorationTime(m_Selected, SystemMgr::GetTimestamp());
}

void ExplorationListMgr::Click_Start()
{
    PlayClick();
    // The stored time is the moment of return, not of departure, so the time left needs no table.
    if (GetState() == Idle && GetFreeSlots() == 0)
        Player().SetExplorationTime(m_Selected, SystemMgr::GetTimestamp() + Tables().GetExplorationTime(m_Selected));
    else if (GetState() == Running)
        AskToConfirmLoss(Text::ExpeditionAskRecall, Guarded(&ExplorationListMgr::ExplorationCancel));
}

void ExplorationListMgr::ExplorationCancel()
{
    // A party that came home while the question was open keeps its reward.
    if (GetState() == Running)
        Player().SetExplorationTime(m_Selected, NotRunning);
}

void ExplorationListMgr::Click_Reward()
{
    PlayClick();
    if (GetState() != Finished)
        return;

    const CSVMgr& tables = Tables();
    // Cleared before anything is granted, so that another tap finds the area idle and cannot claim
    // twice.
    Player().SetExplorationTime(m_Selected, NotRunning);
    // Only the first and last chances are passed, as the middle tier takes the rest.
    const int tier = RollToTier(Dice().Range(0, Certain), tables.GetExplorationPercent(m_Selected, 0),
                                tables.GetExplorationPercent(m_Selected, ExplorationTiers - 1));
    ExplorationResultMgr::Instance()->Show(tables.GetExplorationGroup(m_Selected, tier),
                                           ExplorationResultMgr::Find::Normal);
    Player().AddEXP(tables.GetExplorationExp(m_Selected));
    // The cast drops any part of a point.
    Player().SetPoint(static_cast<int>(tables.GetExplorationTime(m_Selected) / SecondsPerBattlePoint));
    Player().AddAchievementValue(AchievementType::ExpeditionClaims, 1);
    // The find may be a hero who could go next time.
    SetScreen();
}

void ExplorationListMgr::CheckBonus() const
{
    // With a bonus of 12 percent, rolls from 88 to 99 win, and with 0 none does. The party is read
    // when the first find is closed, not when it was claimed.
    if (Dice().Range(0, Certain) >= Certain - CalBonusPercent(Player().GetExplorationHeroes(m_Selected)))
        ExplorationResultMgr::Instance()->Show(Tables().GetExplorationBonusGroup(m_Selected),
                                               ExplorationResultMgr::Find::Bonus);
}

void ExplorationListMgr::Click_Box(int box)
{
    PlayClick();
    const int group =
        box == BonusBox ? Tables().GetExplorationBonusGroup(m_Selected) : Tables().GetExplorationGroup(m_Selected, box);
    // The box number also picks the widget beside which the tip opens, so the layout's boxes must
    // stand in the order of the tiers, with the bonus last.
    ToolTipMgr::Instance()->Show(GetLayout().GetAll("Box").at(box)->GetCanvasPosition(), RewardType::RewardBox, group);
}

}  // namespace game
