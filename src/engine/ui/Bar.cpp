/*
 * Paints a fill up to a shown value that eases from the last one to the new one. SetValue stores
 * both ends and the moment of change, and GetShownValue works out the rest at each Paint.
 */
#include "engine/ui/Bar.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Easing.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

constexpr double SlideSeconds = 0.25;
constexpr float Rim = 2.5f;

}  // namespace

void Bar::SetValue(double value)
{
    // Not-a-number fails the comparison and becomes 0.
    const float clamped = value > 0 ? std::min(value, 1.0) : 0;
    if (clamped == m_Value)
        return;
    const double now = Time().RealNow();
    // Must be read before the fields below change. A bar halfway through a slide goes on from
    // where it stands.
    m_SlidesFrom = IsRunning() && now > GetShownAt() ? GetShownValue() : clamped;
    m_ChangedAt = now;
    m_Value = clamped;
    OnValueChanged();
}

void Bar::SetFill(std::string_view sprite)
{
    m_Fill = Canvas::Current().GetSprite(sprite);
}

void Bar::Configure(const AttributeList& attributes)
{
    Control::Configure(attributes);
    SetFill(attributes.Text("fill", EmptySprite));
    SetValue(attributes.Number("value"));
}

void Bar::Paint(Painter& painter)
{
    Control::Paint(painter);
    if (!m_Fill)
        return;
    // A bar 10 units high has a rim of 2 instead of 2.5.
    Rect filled = GetRect().Shrunk(std::min(Rim, GetSize().y / 5));
    filled.max = filled.At({GetShownValue(), 1});
    painter.Sliced(*m_Fill, {filled, m_Fill->uv});
}

float Bar::GetShownValue() const
{
    return std::lerp(m_SlidesFrom, m_Value, EaseOut(ShareSince(m_ChangedAt, SlideSeconds)));
}

}  // namespace engine::ui
