#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The bottom bar and the popups of the main screen, which outlive the stage's reloads.
void InstallHub(Node& parent);

}  // namespace game
