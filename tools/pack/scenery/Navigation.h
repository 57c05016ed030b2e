#pragma once

#include "pack/scenery/Land.h"

namespace pack {

// The bytes of a Detour tile that covers the roads and clearings with their verges, at height 0.
std::string BakeNavigation(const Land& land);

}  // namespace pack
