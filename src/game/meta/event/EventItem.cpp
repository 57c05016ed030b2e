/*
 * Fills one mission of an event day and claims its reward. SetScreen finds the mission by day and
 * position and describes it, then Update draws the progress and can be repeated alone. Describing
 * and claiming are free functions that take the card, so they need no row around them.
 */
#include "game/meta/event/EventItem.h"

#include "game/core/ItemId.h"
#include "game/core/Sounds.h"
#include "game/core/text/Numbers.h"
#include "game/meta/event/EventMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

namespace game {

void DescribeMission(GoalCard& card, int mission, MissionAmount form)
{
    const CSVMgr& tables = Tables();
    const Reward reward = tables.GetEventReward(mission);
    card.Describe(tables.GetEventName(mission), tables.GetEventDescription(mission),
                  tables.GetEventAchivementValue(mission), reward, MissionAmountText(reward, form));
}

std::string MissionAmountText(const Reward& reward, MissionAmount form)
{
    // Both the type and the number are compared, since the number means gold only among items.
    const bool gold = reward.type == RewardType::Item && reward.id == ItemId::Gold;
    if (form == MissionAmount::GoldAsBigNumber && gold)
        return GetDoubleString(reward.count);
    // The count is a floating-point number; the cast drops any fraction, so 2500.0 is written as
    // 2500.
    return Format("{0}", static_cast<long long>(reward.count));
}

void ClaimMission(const GoalCard& card, int mission)
{
    // The card only knows what was last drawn, so the player state is asked as well before the
    // mission is completed.
    if (card.IsClaimable() && !Player().GetEventCheck(mission))
        Player().CompleteEventCheck(mission);
}

void EventItem::Bind(ui::Layout& row)
{
    m_Card.Bind(row, Text::Completed);
    AddHandler("Click_Reward", &EventItem::Click_Reward);
}

void EventItem::SetScreen()
{
    m_EventIDX = Tables().GetEventIDX(EventMgr::Instance()->GetDay(), GetNum());
    DescribeMission(m_Card, m_EventIDX, MissionAmount::GoldAsBigNumber);
    Update();
}

void EventItem::Update()
{
    const AchievementType type = Tables().GetEventAchivementType(m_EventIDX);
    // Some types are stored counting from 0 and need one more to compare with the goal: a stored 4
    // is shown as 5 and reaches a goal of 5.
    const int progress = Player().GetEventValueFromType(type) + (CountsFromZero(type) ? 1 : 0);
    // Capped so that the text does not run past the goal: 12 towards 10 reads 10 / 10 and still
    // counts as reached.
    m_Card.SetProgress(std::min(progress, Tables().GetEventAchivementValue(m_EventIDX)),
                       Player().GetEventCheck(m_EventIDX));
}

void EventItem::Click_Reward()
{
    PlayClick();
    ClaimMission(m_Card, m_EventIDX);
}

}  // namespace game
