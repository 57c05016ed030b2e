#pragma once

#include <cmath>

namespace game {

// Rates and bonuses count in thousandths. The rules divide by this in single precision.
inline constexpr float PerMille = 1000;

// To the nearest whole number, a half going to the even one.
inline double RoundEven(double value)
{
    return std::nearbyint(value);
}

}  // namespace game
