#pragma once

#include "pack/mesh/ShapeLibrary.h"
#include "pack/scenery/Land.h"

namespace pack {

// All that stands on a map: first what its plan places by hand, then what it scatters over the room that is left.
// A placed shape that would hide the fight is refused; a scattered one is shrunk or left out.
Mesh BuildProps(const Plan& plan, const Land& land, const ShapeLibrary& library);

}  // namespace pack
