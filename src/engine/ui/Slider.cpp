/*
 * Adds a knob to a bar and sets the bar's value from where the finger presses or drags.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

void Slider::Configure(const AttributeList& attributes)
{
    Bar::Configure(attributes);
    m_Knob = Canvas::Current().GetSprite(attributes.Text("knob", EmptySprite));
}

void Slider::Paint(Painter& painter)
{
    Bar::Paint(painter);
    if (m_Knob)
        painter.Sliced(*m_Knob, {Rect::Around(GetRect().At({GetValue(), 0.5f}), m_Knob->size), m_Knob->uv});
}

// At either end half of the knob stands out.
Rect Slider::GetTouchRect() const
{
    const Rect rect = Bar::GetTouchRect();
    // The width grows by one whole knob about the same centre, thus by half a knob at each end.
    return Rect::Around(rect.Centre(), rect.Size() + Vec2(m_Knob ? m_Knob->size.x : 0, 0));
}

void Slider::Touch(Trigger trigger, Vec2 point)
{
    // The share is of the bar itself, not of the wider touch rectangle, so the bar's ends give 0
    // and 1.
    if (trigger == Trigger::Press || trigger == Trigger::Drag)
        SetValue(GetRect().ShareOf(point).x);
    Bar::Touch(trigger, point);
}

}  // namespace engine::ui
