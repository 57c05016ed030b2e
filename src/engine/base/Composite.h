#pragma once

#include <concepts>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

// Composite formats, the kind that translators write: "{1} has {0:n0} gold". A placeholder is
// {index[,width][:format]}, and "{{" and "}}" stand for a brace. A positive width pads on the left, a negative
// one on the right. The number formats, none of which depends on the locale:
//   none    the general form, with up to 15 significant digits (7 for a float)
//   n2      thousands set apart by commas, and that many decimals
//   D2      a whole number of at least that many digits
//   0.##    a picture: each '0' is a digit always written, each '#' one written only if it matters
// Halves are rounded away from zero.
namespace engine {

// One value to be formatted: a text, or a number already written in its general form.
struct FormatArg {
    FormatArg(std::integral auto number) : text(std::to_string(number)), isNumber(true) {}
    FormatArg(float number);
    FormatArg(double number);
    FormatArg(std::string_view words) : text(words) {}

    std::string text;
    bool isNumber = false;
};

// Nothing if a placeholder is malformed or asks for an argument that is not there.
std::optional<std::string> FormatComposite(std::string_view pattern, std::span<const FormatArg> args);

// The argument indices that a pattern uses; nothing if a placeholder is malformed.
std::optional<std::set<int>> PlaceholdersOf(std::string_view pattern);

}  // namespace engine
