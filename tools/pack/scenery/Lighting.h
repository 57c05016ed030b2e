#pragma once

#include "pack/mesh/Mesh.h"
#include "pack/scenery/Raster.h"

namespace pack {

// The light of a map: the sun, the shadows that its props cast, and the shine of whatever among them is `unlit`.
// Nothing in a map moves, so all of it is painted into the vertices once and costs nothing in the game.
class Lighting {
public:
    Lighting(const Statement& air, const Land& land, const Mesh& props);

    // Paints the light into everything `flat`, which becomes `unlit`.
    void Bake(Mesh& mesh) const;

private:
    glm::vec3 ShadeOn(const glm::vec3& surface) const;
    glm::vec3 LightAt(const Vertex& vertex) const;

    glm::vec3 m_Light;
    glm::vec3 m_Shade;
    Raster m_Shadow;
    Raster m_Shine;
};

}  // namespace pack
