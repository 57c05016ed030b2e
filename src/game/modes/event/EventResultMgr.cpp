/*
 * Sets the event's terms for the shared chest result and draws from one fixed reward group.
 * Leaving goes through EventStageMgr::Next, which acts only once.
 */
#include "game/modes/event/EventResultMgr.h"

#include "game/modes/event/EventStageMgr.h"
#include "game/tables/TicketId.h"

namespace game {

EventResultMgr::EventResultMgr()
    : SingleTon(Terms{
          .shutSprite = "LuckyPoket", .openSprite = "LuckyPoket", .ticket = TicketId::EventStage, .lostPicture = false})
{}

int EventResultMgr::GetRewardGroup() const
{
    constexpr int FairPrizes = 18;
    return FairPrizes;
}

void EventResultMgr::LeaveBattle()
{
    EventStageMgr::Instance()->Next();
}

}  // namespace game
