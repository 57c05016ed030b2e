#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The player state, its level-up popup, and the video and analytics services, which start at once.
void InstallPlayer(Node& parent);

}  // namespace game
