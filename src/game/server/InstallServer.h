#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The request queue and the terms popup, which last for the whole run, and the title scene. The player
// state must be there already.
void InstallServer(Node& parent);

}  // namespace game
