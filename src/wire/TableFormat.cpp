/*
 * Splits table text into lines and fields, packs and unpacks lines, and parses numbers. The split
 * functions return views into the caller's text, which must outlive them. PackTable and UnpackLine
 * make the same exception for the plain table, so what one writes the other can read.
 */
#include "wire/TableFormat.h"

#include "wire/CryptUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wire {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view field)
{
    // The parser below takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and
    // is refused.
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);

    Number number{};
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    // Stopping early refuses "12x", and the last check refuses "inf" and "nan", which the parser
    // accepts for floating-point types. A number out of range sets the error.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view line(text.begin(),
                                    std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; }));
        lines.push_back(line);
        text.remove_prefix(line.size());
        // A carriage return and the line feed after it count as one break. "a\r\nb" gives two
        // lines, while "a\n\nb" gives three, the middle one empty.
        if (text.starts_with('\r'))
            text.remove_prefix(1);
        if (text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    fields.reserve(static_cast<std::size_t>(std::ranges::count(line, separator)) + 1);
    for (std::size_t end = line.find(separator); end != std::string_view::npos; end = line.find(separator)) {
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
    // The rest is a field even when empty: "a," gives two fields and an empty line gives one.
    fields.push_back(line);
    return fields;
}

std::string PackTable(std::string_view name, std::string_view plainText, std::string_view passPhrase)
{
    std::string file;
    for (const std::string_view line : SplitLines(plainText)) {
        // Base64 holds no line break, so each enciphered line stays one line of the file.
        file += name == PlainTable ? std::string(line) : CryptUtil::AESEncryptString(line, passPhrase);
        file += '\n';
    }
    return file;
}

std::optional<std::string> UnpackLine(std::string_view name, std::string_view line, std::string_view passPhrase)
{
    if (name == PlainTable)
        return std::string(line);
    return CryptUtil::AESDecryptString(line, passPhrase);
}

std::optional<int> ParseInt(std::string_view field)
{
    return Parse<int>(field);
}

std::optional<float> ParseFloat(std::string_view field)
{
    return Parse<float>(field);
}

std::optional<double> ParseDouble(std::string_view field)
{
    return Parse<double>(field);
}

}  // namespace wire
