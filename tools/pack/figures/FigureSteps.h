#pragma once

#include "pack/Step.h"

namespace pack {

// The model of every hero, monster and fairy, and the prefabs of those that fight.
Step FigureStep();

// Their pictures, taken with the game's own renderer.
Step PortraitStep();

}  // namespace pack
