#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The tower's lobby and its scene. The hero list must be there already.
void InstallTower(Node& parent);

}  // namespace game
