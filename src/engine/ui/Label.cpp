/*
 * Turns a text or a key into laid-out lines and paints them from the font's distance fields.
 * GetText resolves the key, GetBlock lays the text out, and measuring and painting go through
 * GetBlock. Text and block are caches, refreshed on demand when the canvas's localisation count or
 * the room has changed.
 */
#include "engine/ui/Label.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Element.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"

#include <fmt/core.h>

namespace engine::ui {

namespace {

constexpr float OutlinePerEm = 0.125f;
constexpr float ThinnestOutline = 2;
constexpr float ThickestOutline = 4.5f;
constexpr float GlyphEdge = 0.5f;

// The share of the spare room that lies before a text at the start, middle or end.
float ShareBefore(int place)
{
    return static_cast<float>(place) / 2;
}

void NoteMissingGlyphs(const ReadableText& text, Font& font)
{
    for (const Letter& letter : text.letters) {
        // Index 0 is the glyph that fonts keep for characters they lack; line breaks are not drawn
        // and need none.
        if (letter.character != '\n' && font.GetGlyph(letter.character).index == 0)
            Engine::Current().NoteMissing(fmt::format("glyph U+{:04X}", static_cast<unsigned>(letter.character)));
    }
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string_view text)
{
    // With a key set, even an equal text must go on, to drop the key.
    if (m_Key.empty() && text == m_Text)
        return;
    m_Key.clear();
    m_Text = text;
    m_Block.reset();
}

void Label::SetKey(std::string_view key)
{
    if (key == m_Key && !key.empty())
        return;
    // SetText empties m_Key, so it comes before the new key is stored.
    SetText({});
    m_Key = key;
    // The canvas counts from 0 upwards, so -1 forces a lookup.
    m_Localisation = -1;
}

const std::string& Label::GetText() const
{
    const Canvas& canvas = Canvas::Current();
    if (m_Key.empty() || m_Localisation == canvas.GetLocalisation())
        return m_Text;

    auto text = canvas.Localise(m_Key);
    // The old text stays and m_Localisation is left behind, so the key is asked for again next
    // time.
    if (!text) {
        Engine::Current().NoteMissing("text " + m_Key);
        return m_Text;
    }
    m_Localisation = canvas.GetLocalisation();
    m_Text = std::move(*text);
    m_Block.reset();
    return m_Text;
}

void Label::SetPlain(bool plain)
{
    m_Plain = plain;
    m_Block.reset();
}

const TextBlock& Label::GetBlock() const
{
    // Has to come first, because it may reset m_Block.
    const std::string& text = GetText();
    // Label::GetSize calls GetBlock, so asking it here could recurse without end.
    const Vec2 room = Widget::GetSize();
    if (m_Block && room == m_BlockRoom)
        return *m_Block;

    Font& font = Canvas::Current().GetFont();
    m_BlockRoom = room;
    m_Block =
        std::make_unique<TextBlock>(ReadMarkup(text, m_Plain), TextRoom{room, m_FontSize, m_Wraps || room.y > 0}, font);
    NoteMissingGlyphs(m_Block->GetText(), font);
    return *m_Block;
}

Vec2 Label::GetTextEnd() const
{
    const TextBlock& block = GetBlock();
    const Vec2 reach(block.GetLines().back().width, 0);
    return GetLineStart(block.GetLines().size() - 1) + reach * block.GetFontSize();
}

Vec2 Label::GetSize() const
{
    const Vec2 box = Widget::GetSize();
    if (box.x > 0 && box.y > 0)
        return box;
    // The height is that of the full font size, so that a line does not move when it shrinks.
    const TextBlock& block = GetBlock();
    // A block 26 high that was shrunk from size 30 to 20 reports 26 * 30 / 20 = 39.
    return {box.x > 0 ? box.x : block.GetSize().x,
            box.y > 0 ? box.y : block.GetSize().y * m_FontSize / block.GetFontSize()};
}

void Label::Configure(const AttributeList& attributes)
{
    Widget::Configure(attributes);
    // A label held by one edge aligns to it. ConfigureText takes this as the default, so an
    // explicit align wins.
    if (attributes.Has("left") != attributes.Has("right") && !attributes.Has("inset"))
        m_Align = attributes.Has("left") ? Align::Left : Align::Right;
    m_Wraps = attributes.Flag("wrap");
    ConfigureText(attributes);
}

void Label::ConfigureText(const AttributeList& attributes)
{
    // Where both are given, this text shows for as long as the canvas has none for the key.
    m_Text = attributes.Text("text");
    m_Key = attributes.Text("key");
    m_FontSize = attributes.Number("size", m_FontSize);
    m_Color = attributes.Colour("colour");
    m_Outline = attributes.Colour("outline", m_Outline);
    m_Align = attributes.Choice("align", {"left", "centre", "right"}, m_Align);
    m_Drop = ShareBefore(attributes.Choice("valign", {"top", "middle", "bottom"}, 1));
    m_Plain = attributes.Flag("plain");
}

void Label::Paint(Painter& painter)
{
    // All outlines come first, so that none covers a neighbouring letter.
    if (m_Outline.a > 0)
        PaintGlyphs(painter, true);
    PaintGlyphs(painter, false);
}

// The capitals stand in the middle of the line.
Vec2 Label::GetLineStart(size_t line) const
{
    const TextBlock& block = GetBlock();
    const Rect rect = GetRect();
    const float size = block.GetFontSize();
    const Vec2 spare = rect.Size() - Vec2(block.GetLines()[line].width * size, block.GetSize().y);
    // Counted in font sizes from the top of the text down to the baseline: the lines above, half a
    // line and half a capital.
    const float below = TextBlock::LineHeight * line + (TextBlock::LineHeight + Font::CapHeight) / 2;
    return {rect.min.x + spare.x * ShareBefore(static_cast<int>(m_Align)),
            rect.max.y - spare.y * m_Drop - below * size};
}

void Label::PaintGlyphs(Painter& painter, bool outline) const
{
    const TextBlock& block = GetBlock();
    Font& font = Canvas::Current().GetFont();
    const float size = block.GetFontSize();
    // The distance field runs from 0 to 1 over this many units.
    const float span = 2 * Font::Reach * size;
    // Size 24 gets 3 units and size 60 is held to 4.5. Size 8 would get 1 and is raised to 2, or
    // to a third of the span if that is less.
    const float growth = std::clamp(OutlinePerEm * size, std::min(ThinnestOutline, span / 3), ThickestOutline);
    // A lower edge value takes in more of the field and so fattens the glyph; growth / span turns
    // units into a share of the field.
    const Shading shading{span * painter.PixelsPerUnit(), GlyphEdge - (outline ? growth / span : 0)};

    for (size_t number = 0; number < block.GetLines().size(); ++number) {
        const TextBlock::Line& line = block.GetLines()[number];
        const Vec2 start = GetLineStart(number);
        for (size_t index = line.begin; index < line.end; ++index) {
            const Letter& letter = block.GetText().letters[index];
            const Font::Picture& picture = font.GetPicture(letter.character);
            const Vec2 pen = start + Vec2(block.GetOffset(line, index) * size, 0);
            // A letter's own colour still fades with the label, and its outline takes the same
            // alpha below.
            Color colour = letter.colour ? *letter.colour * Color(1, 1, 1, m_Color.a) : m_Color;
            if (outline)
                colour = m_Outline * Color(1, 1, 1, colour.a);
            painter.Quad({{pen + picture.box.min * size, pen + picture.box.max * size}, picture.uv, colour, shading});
        }
    }
}

}  // namespace engine::ui
