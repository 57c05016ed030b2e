/*
 * Fills the placeholders of a pattern with texts and numbers. The pattern is first parsed as a
 * whole into pieces, so a malformed placeholder yields nothing, and both public functions accept
 * the same patterns. Numbers arrive already written in decimal, and a style is applied to those
 * digits as text: they are scaled, rounded, padded and split again, without going back to a binary
 * value.
 */
#include "engine/base/Composite.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
constexpr int DefaultDecimals = 2;
// Also the limit for the count after 'n' or 'D'.
constexpr int MaxWidth = 99;

struct NumberStyle {
    int minDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

struct Placeholder {
    int index = 0;
    int width = 0;
    // Absent if no format was given: the argument's text is then written as it stands.
    std::optional<NumberStyle> style;
};

// A run of plain text and the placeholder that follows it, if one does.
struct Piece {
    std::string text;
    std::optional<Placeholder> placeholder;
};

// Large and small values come out with an exponent, such as 1E+20, which ScaledDigits takes apart
// again. Zero is handled apart so that negative zero loses its sign.
std::string GeneralForm(double number, int digits)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

// Takes the separator and all that follows it off a text, and returns what followed.
std::optional<std::string_view> CutAt(std::string_view& text, char separator)
{
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// "0.0#" gives at least one whole digit, at least one decimal and at most two.
std::optional<NumberStyle> ParsePicture(std::string_view whole)
{
    const std::string_view fraction = CutAt(whole, '.').value_or("");
    if (whole.find_first_not_of("0#") != whole.npos || fraction.find_first_not_of("0#") != fraction.npos)
        return std::nullopt;
    return NumberStyle{.minDigits = static_cast<int>(std::ranges::count(whole, '0')),
                       .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                       .maxDecimals = static_cast<int>(fraction.size())};
}

std::optional<NumberStyle> ParseStyle(std::string_view format)
{
    const bool grouped = format.starts_with('n') || format.starts_with('N');
    if (!grouped && !format.starts_with('d') && !format.starts_with('D'))
        return ParsePicture(format);

    // A bare 'n' means two decimals and a bare 'D' one digit.
    const std::optional<int> count = format.size() > 1 ? ParseInt(format.substr(1)) : grouped ? DefaultDecimals : 1;
    if (!count || *count < 0 || *count > MaxWidth)
        return std::nullopt;
    if (grouped)
        return NumberStyle{.minDecimals = *count, .maxDecimals = *count, .grouped = true};
    return NumberStyle{.minDigits = std::max(*count, 1)};
}

std::optional<Placeholder> ParsePlaceholder(std::string_view inside)
{
    // The format is cut off first, then the width, and the index is what remains: "1,-8:n0" gives
    // "n0", -8 and 1. Each cut shortens `inside`, so the order matters.
    const std::string_view format = CutAt(inside, ':').value_or("");
    const std::optional<int> width = ParseInt(Trim(CutAt(inside, ',').value_or("0")));
    const std::optional<int> index = ParseInt(Trim(inside));
    if (!index || *index < 0 || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;
    if (format.empty())
        return Placeholder{*index, *width};
    if (const auto style = ParseStyle(format))
        return Placeholder{*index, *width, style};
    return std::nullopt;
}

std::optional<std::vector<Piece>> ParsePattern(std::string_view pattern)
{
    // There is always a last piece to add text to, and it has no placeholder yet. "{1} has {0:n0}
    // gold" ends as three pieces: an empty text with placeholder 1, " has " with placeholder 0,
    // and " gold" with none.
    std::vector<Piece> pieces(1);
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            pieces.back().text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // A doubled brace stands for one, so the second is stepped over.
            pieces.back().text += pattern[++at];
        } else {
            const size_t end = pattern.find('}', at);
            // A single '}' outside a placeholder is as malformed as a '{' that is never closed.
            if (letter == '}' || end == pattern.npos)
                return std::nullopt;
            pieces.back().placeholder = ParsePlaceholder(pattern.substr(at + 1, end - at - 1));
            if (!pieces.back().placeholder)
                return std::nullopt;
            pieces.emplace_back();
            at = end;
        }
    }
    return pieces;
}

void AddOne(std::string& digits)
{
    // The extra zero takes the carry, so a digit other than 9 is always found, even in an empty
    // text: 99 becomes 099 and then 100.
    digits.insert(0, 1, '0');
    const size_t raised = digits.find_last_not_of('9');
    ++digits[raised];
    std::fill(digits.begin() + raised + 1, digits.end(), '0');
}

// The digits of an unsigned general form times ten to the power of `decimals`, rounded to a whole number.
// Rounding the written digits and not the binary value makes 2.675 give 2.68, as a reader expects.
std::string ScaledDigits(std::string_view whole, int decimals)
{
    // The exponent stands last, so it must go before the fraction is cut: 1.5E+10 leaves "1", "5"
    // and "+10". ParseInt does not take a plus sign.
    std::string_view exponent = CutAt(whole, 'E').value_or("0");
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    const std::string_view fraction = CutAt(whole, '.').value_or("");
    // How many of the digits stand before the rounding point. For 2.675 and two decimals it is 1 +
    // 0 + 2 = 3: of "2675" the final 5 rounds 267 up to 268.
    const int kept = static_cast<int>(whole.size()) + ParseInt(exponent).value_or(0) + decimals;
    // The scaled value is below a tenth here, so it rounds to zero.
    if (kept < 0)
        return "";

    std::string digits = std::string(whole).append(fraction);
    // Keeps one digit beyond the rounding point to decide the rounding, and fills up with zeros
    // where the number has fewer.
    digits.resize(kept + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp)
        AddOne(digits);
    // Zero ends as an empty text, which WriteNumber relies on to leave out the minus sign.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string WriteNumber(std::string_view general, const NumberStyle& style)
{
    const bool negative = general.starts_with('-');
    const std::string digits = ScaledDigits(general.substr(negative ? 1 : 0), style.maxDecimals);

    // Pads with zeros so that there are enough digits to split: 0.05 with "0.##" arrives as "5",
    // becomes "005", and is split into "0" and "05".
    std::string whole = fmt::format("{:0>{}}", digits, style.minDigits + style.maxDecimals);
    std::string fraction = whole.substr(whole.size() - style.maxDecimals);
    whole.resize(whole.size() - fraction.size());
    while (std::ssize(fraction) > style.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // Goes from right to left, so that a comma put in does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3)
        whole.insert(at, 1, ',');
    // A number that was rounded to zero has no sign: -0.001 with "n2" gives 0.00.
    return (negative && !digits.empty() ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string Write(const FormatArg& arg, const Placeholder& placeholder)
{
    // A style has no effect on an argument that is not a number.
    const std::string text = arg.isNumber && placeholder.style ? WriteNumber(arg.text, *placeholder.style) : arg.text;
    // The width counts characters, not bytes, and a text longer than the width is not cut.
    const int length = static_cast<int>(CountCharacters(text));
    const std::string padding(std::max(std::abs(placeholder.width) - length, 0), ' ');
    return placeholder.width > 0 ? padding + text : text + padding;
}

}  // namespace

// Infinity and NaN do not count as numbers, since their words have no digits for a style to work
// on.
FormatArg::FormatArg(float number) : text(GeneralForm(number, FloatDigits)), isNumber(std::isfinite(number)) {}

FormatArg::FormatArg(double number) : text(GeneralForm(number, DoubleDigits)), isNumber(std::isfinite(number)) {}

std::optional<std::string> FormatComposite(std::string_view pattern, std::span<const FormatArg> args)
{
    const auto pieces = ParsePattern(pattern);
    if (!pieces)
        return std::nullopt;

    std::string result;
    for (const auto& [text, placeholder] : *pieces) {
        result += text;
        if (!placeholder)
            continue;
        if (placeholder->index >= std::ssize(args))
            return std::nullopt;
        result += Write(args[placeholder->index], *placeholder);
    }
    return result;
}

std::optional<std::set<int>> PlaceholdersOf(std::string_view pattern)
{
    const auto pieces = ParsePattern(pattern);
    if (!pieces)
        return std::nullopt;

    // An index that is used twice appears once.
    std::set<int> indices;
    for (const Piece& piece : *pieces) {
        if (piece.placeholder)
            indices.insert(piece.placeholder->index);
    }
    return indices;
}

}  // namespace engine
