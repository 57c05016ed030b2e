#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The raids' two lobbies, and their scene with its result.
void InstallRaid(Node& parent);

}  // namespace game
