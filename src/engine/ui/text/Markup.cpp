/*
 * Turns marked-up source into letters with their colours and the matching readable text.
 * ReadMarkup works from the front, trying a colour mark, then a line break, then a single
 * character, and each step shortens the source. The open colours form a stack, whose top colours
 * the next letter.
 */
#include "engine/ui/text/Markup.h"

#include "engine/ui/text/Utf8.h"

namespace engine::ui {

namespace {

constexpr char32_t CommaStandIn = 0xE000;
constexpr std::string_view LineBreakStandIn = "\\n";
constexpr size_t LongestMark = std::string_view("[RRGGBBAA]").size();

// Takes a colour mark off the front of the text, if one stands there.
bool TakeMark(std::string_view& text, std::vector<Color>& colours)
{
    // The search stops after ten characters, the longest mark. For "[FF0000]" end is 7, the mark
    // is the six digits between, and eight characters are removed.
    const size_t end = text.starts_with('[') ? text.substr(0, LongestMark).find(']') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;

    const std::string_view mark = text.substr(1, end - 1);
    if (const auto colour = ParseColor(mark))
        colours.push_back(*colour);
    else if (mark != "-")
        return false;
    else if (!colours.empty())
        colours.pop_back();
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

ReadableText ReadMarkup(std::string_view source, bool plain)
{
    ReadableText result;
    std::vector<Color> colours;
    const auto add = [&](char32_t character, std::string_view bytes) {
        result.letters.push_back({character, colours.empty() ? std::nullopt : std::optional(colours.back())});
        result.text += bytes;
    };

    while (!source.empty()) {
        if (!plain && TakeMark(source, colours))
            continue;
        if (!plain && source.starts_with(LineBreakStandIn)) {
            source.remove_prefix(LineBreakStandIn.size());
            add('\n', "\n");
            continue;
        }
        // TakeCharacter shortens source, so the difference in length gives the bytes of this
        // character. Control characters other than a line break are dropped.
        const std::string_view before = source;
        const char32_t character = TakeCharacter(source);
        if (character == CommaStandIn)
            add(',', ",");
        else if (character >= ' ' || character == '\n')
            add(character, before.substr(0, before.size() - source.size()));
    }
    return result;
}

}  // namespace engine::ui
