#pragma once

#include "pack/Step.h"

namespace pack {

// Bakes every `map` of content/art/scenery into a model, a navigation mesh and the prefab that joins them.
Step SceneryStep();

}  // namespace pack
