#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The scene. Its screens come and go with it.
void InstallTemple();

}  // namespace game
