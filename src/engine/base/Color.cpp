/*
 * Turns packed or written hexadecimal colours into four channels from 0 to 1.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace engine {

namespace {

constexpr size_t OpaqueDigits = 6;
constexpr size_t TranslucentDigits = 8;

// Looks at the lowest eight bits only, so callers just shift: 0x80 gives 128 / 255, about 0.502.
float Channel(unsigned bits)
{
    return static_cast<float>(bits & 0xFF) / 0xFF;
}

}  // namespace

Color Rgb(unsigned hex)
{
    return {Channel(hex >> 16), Channel(hex >> 8), Channel(hex), 1};
}

std::optional<Color> ParseColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != OpaqueDigits && text.size() != TranslucentDigits)
        return std::nullopt;

    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so it must have reached
    // the end.
    if (std::from_chars(text.data(), end, hex, 16).ptr != end)
        return std::nullopt;
    // In 11223380, the last two digits are the opacity and 112233 is the colour.
    return text.size() == OpaqueDigits ? Rgb(hex) : Color(Vec3(Rgb(hex >> 8)), Channel(hex));
}

}  // namespace engine
