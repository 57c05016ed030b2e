#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, AxisY) * glm::angleAxis(radians.x, AxisX) * glm::angleAxis(radians.z, AxisZ);
}

Vec3 ToEuler(Quat rotation)
{
    // In the matrix of y * x * z, the third column is (sin y cos x, -sin x, cos y cos x), and the second row
    // is (cos x sin z, cos x cos z, -sin x).
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    if (std::abs(m[2][1]) > 0.9999f) {
        // Looking straight up or down, y and z turn about the same axis: all of it goes to y.
        return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
    }
    return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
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
