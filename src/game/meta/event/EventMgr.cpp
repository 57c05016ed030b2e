/*
 * Runs the event's popup: Show opens it, writes the final prize and picks the first day, and
 * Update keeps the prize's progress, the locks and the badges in step with the player's counters.
 * Click_Tab stores the choice in m_Selected, from which GetDay makes the table's day for the list.
 */
#include "game/meta/event/EventMgr.h"

#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/Tabs.h"
#include "game/meta/event/EventItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

int FinalMission()
{
    return Tables().GetEventIDX(0, 0);
}

}  // namespace

void EventMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<EventItem>("List");
    m_Tabs = layout.GetAll<ui::Button>("Tab");
    m_Badges = layout.GetAll("Tab#/Badge");
    m_Locks = layout.GetAll("Lock");
    AddHandler("Click_Tab", &EventMgr::Click_Tab);
    AddHandler("Click_Reward", &EventMgr::Click_FinalReward);
    AddHandler("Click_Close", &EventMgr::Click_Close);

    const Handle<ui::Layout> prize = layout.Get<ui::Layout>("Final");
    m_Final.Bind(*prize, Text::Completed);
    prize->Connect(*this);
}

void EventMgr::Update()
{
    if (!IsOpen())
        return;

    const PlayerMgr& player = Player();
    const int prize = FinalMission();
    // The count is capped at the goal: a player with 12 of 10 passes 10.
    m_Final.SetProgress(std::min(player.GetEventValueFromIDX(prize), Tables().GetEventAchivementValue(prize)),
                        player.GetEventCheck(prize));
    for (int tab = 0; tab < std::ssize(m_Tabs); ++tab) {
        // Tabs count from 0 and days from 1: with three days come, tabs 0 to 2 are unlocked and
        // tab 3 keeps its lock.
        m_Locks[tab]->SetActive(tab >= player.GetEventDays());
        m_Badges[tab]->SetActive(player.GetEventCheckable(tab + 1));
    }
}

void EventMgr::Show()
{
    Open();
    DescribeMission(m_Final, FinalMission(), MissionAmount::Plain);
    GetLayout().Get<ui::Label>("Ends")->SetText(
        Format("{0} {1}", Text::EventEnds, SystemMgr::GetDateTimeText(Player().GetEventEndDate())));
    Click_Tab(0);
    Update();
}

void EventMgr::Click_Tab(int tab)
{
    PlayClick();
    // The first tab passes even when no day has come, since Show picks it every time.
    if (tab > 0 && tab >= Player().GetEventDays())
        return;
    // Must be set before the list is filled, because GetDay reads it.
    m_Selected = tab;
    LightTab(m_Tabs, tab);
    m_List->Fill(Tables().GetEventCount(GetDay()));
}

void EventMgr::Click_FinalReward()
{
    PlayClick();
    ClaimMission(m_Final, FinalMission());
}

}  // namespace game
