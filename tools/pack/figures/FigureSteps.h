#pragma once

#include "pack/Step.h"

namespace pack {

// The model and the prefab of every hero, monster and fairy.
Step FigureStep();

// Their pictures, taken with the game's own renderer.
Step PortraitStep();

}  // namespace pack
