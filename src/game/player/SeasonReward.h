#pragma once

#include "game/player/PlayerState.h"

namespace game {

// The diamonds that a place in a finished colosseum season earns.
int ColosseumSeasonReward(const SeasonResult& result);

// The same for the battle-point ranking.
int BattleSeasonReward(const SeasonResult& result);

}  // namespace game
