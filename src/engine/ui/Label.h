#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

class TextBlock;

enum class Align { Left, Centre, Right };

// A text, with colour marks unless it is plain. It shrinks to fit its box, and wraps if the box has a
// height. Setting a text is cheap: it is laid out only when it is drawn or measured.
class Label : public Widget {
public:
    Label();
    ~Label() override;

    void SetText(std::string_view text);
    // Shows a text of the game's table, in whatever language the player chooses.
    void SetKey(std::string_view key);
    const std::string& GetText() const;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    // For what a player wrote: brackets and backslashes are shown as they are.
    void SetPlain(bool plain);

    const TextBlock& GetBlock() const;
    // Where a line starts and where the last one ends, on the baseline.
    Vec2 GetLineStart(size_t line) const;
    Vec2 GetTextEnd() const;

    // Where it has no width or height of its own, that of its text.
    Vec2 GetSize() const override;
    Vec2 GetNaturalSize(Vec2 /*parentSize*/) const override { return Vec2(0); }
    void Configure(const AttributeList& attributes) override;
    // Reads the attributes that a label shares with the caption of a control.
    void ConfigureText(const AttributeList& attributes);
    void Paint(Painter& painter) override;

private:
    void PaintGlyphs(Painter& painter, bool outline) const;

    std::string m_Key;
    mutable std::string m_Text;
    mutable int m_Localisation = -1;  // the canvas's count when the key was last looked up
    mutable std::unique_ptr<TextBlock> m_Block;
    mutable Vec2 m_BlockRoom{0};
    Color m_Color = White;
    Color m_Outline{0};
    float m_FontSize = 20;
    Align m_Align = Align::Centre;
    float m_Drop = 0.5f;  // the share of the spare height that lies above the text
    bool m_Plain = false;
    bool m_Wraps = false;
};

}  // namespace engine::ui
