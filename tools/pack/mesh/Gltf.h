#pragma once

#include "pack/mesh/Clip.h"
#include "pack/mesh/Mesh.h"

#include <span>

namespace pack {

// The bytes of a binary glTF file holding the mesh, with one primitive for each material in use. A mesh with joints
// is skinned, and every vertex of it must be bound. x is mirrored, since glTF's space is right-handed.
std::string EncodeGlb(const Mesh& mesh, std::span<const Clip> clips = {});

// The same for one or more meshes without joints. Each keeps primitives of its own, which are culled one by one.
std::string EncodeGlb(std::span<const Mesh> pieces);

}  // namespace pack
