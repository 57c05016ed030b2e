/*
 * Breaks a text into lines and looks for the largest font size, in steps of one, at which it fits
 * its room. Measure runs once and records pen positions in ems, which hold at any size, so
 * TryToFit only has to scale the room and choose the breaks again. Words are split only as the
 * last resort.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/Font.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

namespace {

constexpr float Tolerance = 0.01f;
constexpr char32_t FirstIdeographicBlock = 0x2E80;
constexpr std::u32string_view NeverFirst = U",.!?:;%)]，。！？：；、）》」』】”’…％";
constexpr std::u32string_view NeverLast = U"([+（《「『【“‘";

// Lines break after spaces and hyphens, and between any two Chinese characters but for punctuation.
bool MayBreak(char32_t before, char32_t after)
{
    if (after == ' ')
        return false;
    if (before == ' ')
        return true;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    // A hyphen before a digit doesn't break, so "-5" stays whole while "well-known" may part. One
    // character from the ideographic blocks on either side is enough for a break.
    return (before == '-' && after >= 'A') || std::max(before, after) >= FirstIdeographicBlock;
}

}  // namespace

TextBlock::TextBlock(ReadableText text, const TextRoom& room, Font& font)
    : m_Text(std::move(text)), m_FontSize(room.fontSize)
{
    Measure(font);
    // A text that may grow downwards never needs to shrink.
    const bool grows = room.wrap && room.size.y == 0;
    // The loop ends without trying the smallest size; the call below does that, with words split
    // if need be. A growing text goes straight there at its full size.
    for (; !grows && m_FontSize > SmallestFontSize; m_FontSize = std::max(m_FontSize - 1, SmallestFontSize)) {
        if (TryToFit(room, false))
            return;
    }
    m_Overflows = !TryToFit(room, true);
}

Vec2 TextBlock::GetSize() const
{
    return m_FontSize * Vec2(std::ranges::max(m_Lines, {}, &Line::width).width, LineHeight * m_Lines.size());
}

void TextBlock::Measure(Font& font)
{
    float pen = 0;
    const Font::Glyph* previous = nullptr;
    for (const Letter& letter : m_Text.letters) {
        const Font::Glyph* glyph = letter.character == '\n' ? nullptr : &font.GetGlyph(letter.character);
        if (previous && glyph)
            pen += font.GetKerning(*previous, *glyph);
        // Entry i is where letter i starts, kerning included. The extra entry after the loop lets
        // any line be measured as m_Pens[end] - m_Pens[begin].
        m_Pens.push_back(pen);
        pen += glyph ? glyph->advance : 0;
        previous = glyph;
    }
    m_Pens.push_back(pen);
}

bool TextBlock::TryToFit(const TextRoom& room, bool splitWords)
{
    const auto& letters = m_Text.letters;
    // The width is in ems, like the pens: a room of 200 at size 20 holds 10.
    const float width = room.wrap && room.size.x > 0 ? room.size.x / m_FontSize : std::numeric_limits<float>::max();
    m_Lines.clear();
    // Running up to and including the size gives an empty text one line, which GetSize needs, and
    // adds an empty line after a final line break.
    for (size_t begin = 0; begin <= letters.size();) {
        const size_t end = FindLineEnd(begin, width, splitWords);
        AddLine(begin, end);
        begin = end == letters.size() || letters[end].character == '\n' ? end + 1 : end;
    }

    // The space above the first line and below the last may be cut.
    const Vec2 needed = GetSize() - Vec2(0, (LineHeight - 1) * m_FontSize) - Tolerance;
    return (room.size.x == 0 || needed.x <= room.size.x) && (room.size.y == 0 || needed.y <= room.size.y);
}

size_t TextBlock::FindLineEnd(size_t begin, float width, bool splitWords) const
{
    const auto& letters = m_Text.letters;
    size_t lastBreak = begin;
    size_t next = begin;
    for (; next < letters.size() && letters[next].character != '\n'; ++next) {
        // The first letter is accepted whatever its width, so each wrapped line moves forward even
        // in a very narrow room.
        if (next == begin)
            continue;
        if (MayBreak(letters[next - 1].character, letters[next].character))
            lastBreak = next;
        // Spaces may hang over the edge, since AddLine cuts them from a wrapped line.
        if (letters[next].character == ' ' || m_Pens[next + 1] - m_Pens[begin] <= width)
            continue;
        // With no break behind it and splitting not allowed, the line runs on too wide, and
        // TryToFit then fails at this size.
        if (lastBreak > begin)
            return lastBreak;
        if (splitWords)
            return next;
    }
    return next;
}

void TextBlock::AddLine(size_t begin, size_t end)
{
    const bool wrapped = end < m_Text.letters.size() && m_Text.letters[end].character != '\n';
    while (wrapped && end > begin && m_Text.letters[end - 1].character == ' ')
        --end;
    m_Lines.push_back({begin, end, m_Pens[end] - m_Pens[begin]});
}

}  // namespace engine::ui
