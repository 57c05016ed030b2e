#pragma once

#include "game/player/PlayerState.h"
#include "playtest/autoplay/Hands.h"

// What the errands do in the hero list.
namespace playtest {

// Whether the party is made of the strongest heroes that the player owns.
bool IsStrongest(game::PartyKind kind);
// Makes it so, in the hero list that has been opened for that party.
void ChooseStrongest(Hands& hands, game::PartyKind kind);

// Taps a control of a hero's row, or with no name the row itself.
bool TapHero(Hands& hands, int hero, std::string_view control = "");

}  // namespace playtest
