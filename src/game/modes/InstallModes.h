#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The lobbies of the challenge modes, and their scenes.
void InstallModes(Node& parent);

}  // namespace game
