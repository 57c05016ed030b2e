#pragma once

#include "game/tables/display/HeroCard.h"

namespace game {

// The hero as the player has them. One who is not owned is grey, with the grade and stars of the table.
HeroCard::Look LookOf(int hero);

// Fills the textures "RaceIcon" and "ClassIcon" of a layout.
void ShowKindIcons(const ui::Layout& layout, int hero);
// The same, with the labels "RaceName" and "ClassName".
void ShowKind(const ui::Layout& layout, int hero);

// Has the hero's unit read its stats anew, if it is in the battle on the screen.
void RefreshFighter(int hero);

}  // namespace game
