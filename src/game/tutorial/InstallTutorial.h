#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The tutorial, the first-run popup and the scene "Prologue".
void InstallTutorial(Node& parent);

}  // namespace game
