#pragma once

#include "game/player/PlayerTypes.h"
#include "game/tables/display/HeroCard.h"

#include <optional>
#include <span>

namespace engine::ui {
class Label;
}

namespace game {

// The hero as the player has them. One who is not owned is grey, with the grade and stars of the table.
HeroCard::Look LookOf(int hero);

// Fills the textures "RaceIcon" and "ClassIcon" of a layout.
void ShowKindIcons(const ui::Layout& layout, int hero);
// The same, with the labels "RaceName" and "ClassName".
void ShowKind(const ui::Layout& layout, int hero);

// Writes the attack, defence and health of a party, added up and without bonuses, into three labels. The heroes
// count at their own levels, unless one is given for all.
void ShowTotals(std::span<const Handle<ui::Label>> labels, PartyKind party, std::optional<int> lvOfAll = {});

// Has the hero's unit read its stats and maximum health anew, if it is fighting in the battle on the screen.
void RefreshFighter(int hero);

}  // namespace game
