/*
 * Places volumes in the world and tests whether two of them touch. The search runs between the
 * bare boxes, and the radii come in when the gap is measured.
 */
#include "engine/scene/Volume.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

Vec3 NearestInBox(const Volume& volume, Vec3 point)
{
    // A vector times a matrix multiplies by the transpose, which turns it into the box's axes as
    // long as these are perpendicular unit vectors.
    const Vec3 local = (point - volume.centre) * volume.axes;
    return volume.centre + volume.axes * glm::clamp(local, -volume.halfSize, volume.halfSize);
}

}  // namespace

Volume Volume::Transformed(const Mat4& transform) const
{
    Volume placed{.centre = transform * Vec4(centre, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 direction = glm::mat3(transform) * axes[axis];
        const float scale = glm::length(direction);
        // An axis scaled to nothing keeps its default direction, which avoids dividing by zero.
        if (scale > 0)
            placed.axes[axis] = direction / scale;
        placed.halfSize[axis] = halfSize[axis] * scale;
        // The largest scale wins: a sphere of radius 1 scaled by (1, 2, 1) gets radius 2.
        placed.radius = std::max(placed.radius, radius * scale);
    }
    return placed;
}

// Going to and fro between two convex shapes, each time to the nearest point, closes in on the gap between them.
bool Volume::Touches(const Volume& other) const
{
    constexpr int MostRounds = 32;
    constexpr float Tolerance = 0.001f;
    Vec3 here = centre;
    for (int round = 0; round < MostRounds; ++round) {
        const Vec3 there = NearestInBox(other, here);
        const Vec3 before = std::exchange(here, NearestInBox(*this, there));
        if (glm::distance(here, there) <= radius + other.radius + Tolerance)
            return true;
        if (glm::distance(here, before) < Tolerance)
            break;
    }
    return false;
}

}  // namespace engine
