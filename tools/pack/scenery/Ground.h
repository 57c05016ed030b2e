#pragma once

#include "pack/mesh/Mesh.h"
#include "pack/scenery/Land.h"

namespace pack {

// The ground of a map, out to where the fog has swallowed it. It is a grid, fine near the roads, that is cut along
// the outline of every coat of colour: so roads, patches and shores have clean edges without a texture.
Mesh BuildGround(const Plan& plan, const Land& land);

}  // namespace pack
