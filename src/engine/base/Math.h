#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x points right, y up and z away from a camera that is not turned. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 AxisX{1, 0, 0};
inline const Vec3 AxisY{0, 1, 0};
inline const Vec3 AxisZ{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Turns about z, then about x, then about y.
Quat FromEuler(Vec3 degrees);

// The angles that FromEuler turns back into the same rotation: x from -90 to 90, y and z from -180 to 180.
Vec3 ToEuler(Quat rotation);

// The rotation that points +z along `forward` without rolling; none for a zero vector.
Quat LookRotation(Vec3 forward);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
