/*
 * Shapes the 64-bit output of one seeded generator into integers, floats and points. Next moves
 * the shared state on, so results depend on the order of calls.
 */
#include "engine/device/Random.h"

namespace engine {

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the span overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max)
{
    constexpr int MantissaBits = 24;
    const float unit = static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits);
    return min + (max - min) * unit;
}

Vec3 Random::InsideUnitSphere()
{
    for (;;) {
        // Braces fix the order of the three draws, which parentheses would not.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

// SplitMix64.
std::uint64_t Random::Next()
{
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace engine
