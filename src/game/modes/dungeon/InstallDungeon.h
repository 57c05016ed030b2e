#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The dungeons' two lobbies and their scene.
void InstallDungeon(Node& parent);

}  // namespace game
