#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// Red, green, blue and opacity from 0 to 1, as the screen shows them (not linear light).
using Color = Vec4;

inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};

// An opaque colour from 0xRRGGBB.
Color Rgb(unsigned hex);

// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
