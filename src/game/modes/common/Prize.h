#pragma once

#include "game/core/Reward.h"
#include "game/player/PlayerTypes.h"

namespace game {

// Hands over what came out of a chest or box. Only an item, a hero or artifacts can: false for anything else.
bool GrantPrize(const Reward& prize, HeroLog log);

}  // namespace game
