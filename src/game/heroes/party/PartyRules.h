#pragma once

#include "game/player/PlayerState.h"

namespace game {

// In the order of the list's choices.
enum class HeroOrder { Level, Grade, Awakening };

// Best first, and by row where two are equal.
void SortHeroes(std::vector<int>& heroes, HeroOrder order);

// The party with a hero put in a slot. One who was in it already swaps places, and gaps move to the end.
HeroSlots WithHeroIn(HeroSlots slots, int slot, int hero);

}  // namespace game
