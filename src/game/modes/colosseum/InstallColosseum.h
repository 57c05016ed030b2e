#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The lobby, the opponents and the scene.
void InstallColosseum(Node& parent);

}  // namespace game
