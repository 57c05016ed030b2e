#pragma once

#include "pack/Step.h"

namespace pack {

// The model and the prefab of every hero, monster and fairy.
Step FigureStep();

}  // namespace pack
