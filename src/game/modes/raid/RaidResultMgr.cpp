/*
 * Sets up the shared chest result for a raid: ticket, points and sprites go to the base, and the
 * reward group comes from the raid being played.
 */
#include "game/modes/raid/RaidResultMgr.h"

#include "game/modes/raid/RaidMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

RaidResultMgr::RaidResultMgr()
    : SingleTon(Terms{.shutSprite = "TreasureChest_01",
                      .openSprite = "TreasureChest_02",
                      .ticket = TicketId::Raid,
                      .points = 10,
                      .prizeTap = RewardIcon::Tap::ToolTip})
{}

int RaidResultMgr::GetRewardGroup() const
{
    return Tables().GetRaidRewardGroup(Player().GetPlayRaidIDX());
}

// Leaves by the same way as giving up does.
void RaidResultMgr::LeaveBattle()
{
    RaidMgr::Instance()->Next();
}

}  // namespace game
