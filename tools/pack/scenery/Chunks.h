#pragma once

#include "pack/mesh/Mesh.h"
#include "pack/scenery/Land.h"

namespace pack {

// Cuts a lit map into squares, so that the renderer can skip those out of sight. Vertices of one place and colour
// become one; normals are not told apart, since baked light has no more use for them.
std::vector<Mesh> CutIntoChunks(const Mesh& map, const Area& roads);

}  // namespace pack
