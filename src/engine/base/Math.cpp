#include "engine/base/Math.h"

#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, AxisY) * glm::angleAxis(radians.x, AxisX) * glm::angleAxis(radians.z, AxisZ);
}

Quat LookRotation(Vec3 forward)
{
    if (forward == Vec3(0))
        return NoRotation;
    const float yaw = std::atan2(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return glm::angleAxis(yaw, AxisY) * glm::angleAxis(pitch, AxisX);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace engine
