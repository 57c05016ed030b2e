#pragma once

#include "pack/Step.h"

namespace pack {

// Writes out the prefabs and scenes of content/art/effects and content/scenes with their templates
// expanded, and refuses one that the engine could not read.
Step PrefabStep();

}  // namespace pack
