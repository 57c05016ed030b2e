/*
 * Paints a named frame of the atlas, whole or filled in part. A full amount goes to the painter as
 * a sliced picture; a smaller one is cropped to a rectangle or cut to a sector around the centre.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/Element.h"

#include <cmath>

namespace engine::ui {

namespace {

// Where a clock's hand leaves the rectangle after a share of its round.
Vec2 RimPoint(const Rect& rect, float share)
{
    const float angle = glm::two_pi<float>() * share;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the longer component stretches the hand to the rim. A share of 0 is the top
    // middle, 1/8 the top right corner and 1/4 the middle of the right side.
    return rect.At(0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y))));
}

void PaintSector(Painter& painter, const Brush& brush, float amount)
{
    std::vector points{brush.rect.Centre(), RimPoint(brush.rect, 1 - amount)};
    // The odd eighths are the corners, and 1 closes the sector at the top. An amount of 0.5 starts
    // at the bottom middle and adds 5/8, 7/8 and 1, which covers the left half.
    for (const float corner : {1 / 8.f, 3 / 8.f, 5 / 8.f, 7 / 8.f, 1.f}) {
        if (corner > 1 - amount)
            points.push_back(RimPoint(brush.rect, corner));
    }
    painter.Fan(brush, points);
}

}  // namespace

void Sprite::SetSprite(std::string_view name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    m_Frame = Canvas::Current().GetSprite(name);
}

void Sprite::SetFillAmount(float amount)
{
    // NaN fails the comparison and becomes 0. The cap gives exactly 1, which PaintFrame tests for.
    m_Amount = amount > 0 ? std::min(amount, 1.f) : 0;
}

Vec2 Sprite::GetNaturalSize(Vec2 parentSize) const
{
    return m_Frame ? m_Frame->size : parentSize;
}

void Sprite::Configure(const AttributeList& attributes)
{
    Picture::Configure(attributes);
    SetSprite(attributes.Text("sprite", EmptySprite));
    m_Fill = attributes.Choice<Fill>("fill", {"horizontal", "vertical", "radial"});
    SetFillAmount(attributes.Number("amount", 1));
}

void Sprite::Paint(Painter& painter)
{
    if (m_Frame)
        PaintFrame(painter, *m_Frame, IsGrey());
}

void Sprite::PaintFrame(Painter& painter, const SpriteFrame& frame, bool grey) const
{
    Brush brush = MakeBrush(frame.uv, grey);
    if (m_Amount == 1) {
        painter.Sliced(frame, brush);
        return;
    }

    painter.UsePicture(frame.page);
    if (m_Fill == Fill::Radial) {
        PaintSector(painter, brush, m_Amount);
        return;
    }
    const Vec2 share = m_Fill == Fill::Horizontal ? Vec2(m_Amount, 1) : Vec2(1, m_Amount);
    // Rectangle and uv are cut by the same share, so the picture is cropped, not squeezed.
    brush.rect.max = brush.rect.At(share);
    brush.uv.max = brush.uv.At(share);
    painter.Quad(brush);
}

}  // namespace engine::ui
