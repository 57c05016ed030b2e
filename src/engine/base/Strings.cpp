/*
 * Trims, splits, counts and parses text byte by byte. The functions that return views point into
 * the caller's text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

// Refuses an empty text, surrounding white space, a leading plus sign, anything left over after
// the number, and a value out of range.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower) {
        // Changes ASCII letters only, so the bytes of longer UTF-8 characters stay whole.
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

size_t CountCharacters(std::string_view text)
{
    // In UTF-8, the bytes after a character's first have the form 10xxxxxx and are not counted.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<size_t>(std::ranges::count_if(text, startsCharacter));
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is a piece even if empty: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    // The trimmed text starts with the word just added, so cutting off that word's length moves on
    // to the next.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseWhole<double>(text);
}

}  // namespace engine
