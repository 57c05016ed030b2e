#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace pack {

// How a joint stands, relative to its rest.
struct JointPose {
    glm::vec3 offset{};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

// An animation, sampled for every joint of one mesh.
struct Clip {
    std::string name;
    std::vector<float> times;                    // seconds, rising from 0 to the clip's length
    std::vector<std::vector<JointPose>> tracks;  // by joint, then by time
};

}  // namespace pack
