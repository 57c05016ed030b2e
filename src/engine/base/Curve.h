#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

// The value a share of the way, from 0 to 1, through evenly spaced stops.
inline float SampleCurve(std::span<const float> stops, float share)
{
    const float place = share * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<size_t>(place);
    return std::lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - std::floor(place));
}

}  // namespace engine
