#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The event stage's lobby, and its scene with its result.
void InstallEventStage(Node& parent);

}  // namespace game
