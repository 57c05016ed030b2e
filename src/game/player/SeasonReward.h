#pragma once

#include "game/player/PlayerState.h"

namespace game {

// The diamonds that a place in a finished colosseum season earns.
int ColosseumSeasonReward(const SeasonResult& result);

// What each of its tiers earns, from the best down.
std::vector<int> ColosseumSeasonRewards();
// The diamonds that a place in the battle-point ranking earns.
int BattleSeasonReward(const SeasonResult& result);

}  // namespace game
