/*
 * Draws the shadow as a sprite that lies flat along the world's x and z axes, however the node is
 * turned, with the lowest possible order among sprites.
 */
#include "engine/scene/BlobShadow.h"

#include <limits>

namespace engine {

void BlobShadow::Draw(const Mat4& transform, DrawList& list) const
{
    constexpr float Lift = 0.012f;
    constexpr float DotScale = 1.6f;  // a dot has faded well before its edge
    // Only the scale along the node's x axis counts: a radius of 0.5 at scale 2 reaches 0.5 * 1.6
    // * 2 = 1.6.
    const float reach = m_Radius * DotScale * glm::length(Vec3(transform[0]));
    list.sprites.push_back({.centre = Vec3(transform[3]) + AxisY * Lift,
                            .right = AxisX * reach,
                            .up = AxisZ * reach,
                            .color = Color(Vec3(Rgb(0x1c1533)), m_Opacity),
                            .order = std::numeric_limits<int>::min()});
}

}  // namespace engine
