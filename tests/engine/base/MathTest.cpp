#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, EulerAnglesComeBackFromTheirRotation)
{
    const Vec3 cases[] = {{0, 0, 0}, {33, 0, 0}, {0, -10, 0}, {0, 170, 0}, {-40, 120, 25}, {80, -150, -170}};
    for (const Vec3 angles : cases) {
        const Vec3 back = ToEuler(FromEuler(angles));
        EXPECT_NEAR(back.x, angles.x, 0.01f) << angles.x << " " << angles.y << " " << angles.z;
        EXPECT_NEAR(back.y, angles.y, 0.01f) << angles.x << " " << angles.y << " " << angles.z;
        EXPECT_NEAR(back.z, angles.z, 0.01f) << angles.x << " " << angles.y << " " << angles.z;
    }

    // A yaw past a half turn reads as the same heading the other way round.
    EXPECT_NEAR(ToEuler(FromEuler({0, 350, 0})).y, -10, 0.01f);

    // Straight down, the turns about y and z are one: the rotation still comes back whole.
    const Quat down = FromEuler({90, 30, 20});
    const Quat again = FromEuler(ToEuler(down));
    EXPECT_NEAR(std::abs(glm::dot(down, again)), 1, 1e-5f);
}

}  // namespace
}  // namespace engine
