/*
 * Reads the look that pictures share and turns it into a brush for painting.
 */
#include "engine/ui/Picture.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

void Picture::Configure(const AttributeList& attributes)
{
    Widget::Configure(attributes);
    m_Tint = attributes.Colour("tint");
    m_Grey = attributes.Flag("grey");
    m_Flip = attributes.Axes("flip");
}

Brush Picture::MakeBrush(Rect uv, bool grey) const
{
    // A flipped axis is 1 here, which swaps its uv ends: 0.2 to 0.6 becomes 0.6 to 0.2.
    const Vec2 flip = m_Flip;
    return {GetRect(), {uv.At(flip), uv.At(1.f - flip)}, m_Tint, {.level = grey ? 1.f : 0.f}};
}

}  // namespace engine::ui
