#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/text/Markup.h"

namespace engine::ui {

class Font;

// The room that a text is given. A width or height of 0 sets no limit.
struct TextRoom {
    Vec2 size{0};
    float fontSize = 20;
    bool wrap = false;
};

// A text broken into lines, at the largest font size at which it fits its room.
class TextBlock {
public:
    static constexpr float SmallestFontSize = 14;
    static constexpr float LineHeight = 1.25f;

    // Lengths in ems.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    TextBlock(ReadableText text, const TextRoom& room, Font& font);

    const ReadableText& GetText() const { return m_Text; }
    const std::vector<Line>& GetLines() const { return m_Lines; }
    // How far a letter stands from the start of its line, in ems.
    float GetOffset(const Line& line, size_t letter) const { return m_Pens[letter] - m_Pens[line.begin]; }
    float GetFontSize() const { return m_FontSize; }
    Vec2 GetSize() const;
    // True if even the smallest font size was too large.
    bool Overflows() const { return m_Overflows; }

private:
    void Measure(Font& font);
    bool TryToFit(const TextRoom& room, bool splitWords);
    size_t FindLineEnd(size_t begin, float width, bool splitWords) const;
    void AddLine(size_t begin, size_t end);

    ReadableText m_Text;
    std::vector<float> m_Pens;  // where each letter, and the end, would stand on one endless line
    std::vector<Line> m_Lines;
    float m_FontSize;
    bool m_Overflows = false;
};

}  // namespace engine::ui
