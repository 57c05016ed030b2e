#pragma once

#include "engine/base/Math.h"

#include <cmath>

namespace game {

// The heading of a direction on the ground, in degrees from +z towards +x.
inline float YawOf(engine::Vec3 direction)
{
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// From -180 to 180 degrees.
inline float ShortestTurn(float fromYaw, float toYaw)
{
    return std::remainder(toYaw - fromYaw, 360.f);
}

}  // namespace game
