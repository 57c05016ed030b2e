#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The screens of heroes, parties, the fairy, artifacts and the inventory.
void InstallHeroes(Node& parent);

}  // namespace game
