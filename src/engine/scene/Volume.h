#pragma once

#include "engine/base/Math.h"

namespace engine {

// A box whose surface is pushed out by a radius. With no size that is a sphere, and with only a
// length it is a capsule.
struct Volume {
    Vec3 centre{0};
    Vec3 halfSize{0};
    float radius = 0;
    glm::mat3 axes{1};

    Volume Transformed(const Mat4& transform) const;

    // The radius of a sphere round the centre that holds all of it.
    float Reach() const { return glm::length(halfSize) + radius; }

    bool Touches(const Volume& other) const;
};

}  // namespace engine
