#pragma once

#include <algorithm>
#include <limits>

namespace engine {

// Cuts off the fraction, and stops at the ends of the range. A plain cast is undefined beyond them, where the
// difference of two times gets as soon as the player sets the clock some decades off.
constexpr int SaturateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
