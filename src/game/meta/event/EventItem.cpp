#include "game/meta/event/EventItem.h"

#include "game/core/Sounds.h"
#include "game/meta/event/EventMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void DescribeMission(GoalCard& card, int mission)
{
    const CSVMgr& tables = Tables();
    card.Describe(tables.GetEventName(mission), tables.GetEventDescription(mission),
                  tables.GetEventAchivementValue(mission), tables.GetEventReward(mission));
}

void ClaimMission(const GoalCard& card, int mission)
{
    if (card.IsClaimable() && !Player().GetEventCheck(mission))
        Player().CompleteEventCheck(mission);
}

void EventItem::Bind(ui::Layout& row)
{
    m_Card.Bind(row);
    AddHandler("Click_Reward", &EventItem::Click_Reward);
}

void EventItem::SetScreen()
{
    m_EventIDX = Tables().GetEventIDX(EventMgr::Instance()->GetDay(), GetNum());
    DescribeMission(m_Card, m_EventIDX);
    Update();
}

void EventItem::Update()
{
    const AchievementType type = Tables().GetEventAchivementType(m_EventIDX);
    const int progress = Player().GetEventValueFromType(type) + (CountsFromZero(type) ? 1 : 0);
    m_Card.SetProgress(std::min(progress, Tables().GetEventAchivementValue(m_EventIDX)),
                       Player().GetEventCheck(m_EventIDX));
}

void EventItem::Click_Reward()
{
    PlayClick();
    ClaimMission(m_Card, m_EventIDX);
}

}  // namespace game
