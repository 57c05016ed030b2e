/*
 * Checks the prize's type before asking the player state, so a refused type grants nothing.
 */
#include "game/modes/common/Prize.h"

#include "game/player/PlayerMgr.h"

namespace game {

bool GrantPrize(const Reward& prize, HeroLog log)
{
    using enum RewardType;
    return (prize.type == Item || prize.type == Hero || prize.type == Artifact) && Player().GrantReward(prize, log);
}

}  // namespace game
