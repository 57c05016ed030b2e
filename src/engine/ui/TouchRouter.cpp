/*
 * Turns the events of one finger into triggers and scrolling. Press chooses the widget, the scroll
 * view and the focus, and Move and Lift keep to that choice wherever the finger goes. Advance must
 * run after the frame's events, since it turns their summed movement into a velocity and repeats
 * the hold.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/device/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stack.h"

#include <cmath>

namespace engine::ui {

namespace {

constexpr float DragThreshold = 10;
constexpr double HoldDelay = 0.45;
constexpr double HoldInterval = 0.1;
constexpr float VelocityMemorySeconds = 0.04f;

}  // namespace

void TouchRouter::Take(const InputEvent& event)
{
    using enum InputEvent::Kind;
    const Vec2 point = m_Canvas.FromPixels(event.position);
    switch (event.kind) {
    case FingerDown: Press(point); break;
    case FingerMove: Move(point); break;
    case FingerUp: Lift(point); break;
    case Wheel: {
        const Stack stack(m_Canvas);
        if (const Placed* hit = stack.Hit(point); hit && hit->scroll)
            hit->scroll->Wheel(event.wheel);
        break;
    }
    default: Type(event);
    }
}

void TouchRouter::Advance()
{
    const float delta = Time().RealDelta();
    // The older the velocity, the less it weighs, whatever the frame rate: after 0.02 s it keeps
    // exp(-0.5), about 61%. A finger that rests during a drag lets it fade.
    if (m_Dragging && delta > 0)
        m_Velocity = glm::mix(m_MovedThisFrame / delta, m_Velocity, std::exp(-delta / VelocityMemorySeconds));
    m_MovedThisFrame = Vec2(0);

    if (!m_Pressed || m_Dragging || Time().RealNow() < m_NextHold)
        return;
    m_NextHold = Time().RealNow() + HoldInterval;
    if (m_Pressed->IsRunning())
        Tell(*m_Pressed, Trigger::Hold);
}

void TouchRouter::Press(Vec2 point)
{
    // Ends a press that was never lifted, while m_Finger still holds its point.
    Release();
    const Stack stack(m_Canvas);
    const Placed* hit = stack.Hit(point);
    m_Pressed = hit ? hit->widget : nullptr;
    // A widget that wants drags keeps the finger from the list around it.
    m_Scroll = hit && !hit->widget->WantsDrags() ? hit->scroll : nullptr;
    // Touching anything but a text field takes the focus away.
    m_Focus = dynamic_cast<TextInput*>(m_Pressed.Get());
    m_Finger = point;
    m_Velocity = Vec2(0);
    m_Dragging = false;
    m_NextHold = Time().RealNow() + HoldDelay;
    if (m_Scroll)
        m_Scroll->Grab();
    if (m_Pressed)
        Tell(*m_Pressed, Trigger::Press);
}

void TouchRouter::Move(Vec2 point)
{
    const Vec2 distance = point - m_Finger;
    const bool scrolls = m_Scroll && m_Scroll->CanScroll();
    const bool drags = m_Pressed && m_Pressed->WantsDrags();
    // Until the threshold is passed m_Finger stays put, so the first drag carries the whole way: a
    // move of 6 is ignored, and one to 12 reports 12.
    if ((!scrolls && !drags) || glm::length(distance) <= (m_Dragging ? 0 : DragThreshold))
        return;

    m_Dragging = true;
    m_Finger = point;
    m_MovedThisFrame += distance;
    if (scrolls) {
        m_Scroll->Drag(distance);
        // Scrolling takes the press from the widget, so lifting the finger does not click it.
        Release();
    } else {
        m_Pressed->SetDragDelta(distance);
        Tell(*m_Pressed, Trigger::Drag);
    }
}

void TouchRouter::Lift(Vec2 point)
{
    Move(point);
    if (m_Scroll)
        m_Scroll->LetGo(m_Velocity);
    m_Scroll = nullptr;

    const Handle<Widget> pressed = m_Pressed;
    const Stack stack(m_Canvas);
    const Placed* hit = stack.Hit(point);
    const bool clicked = !std::exchange(m_Dragging, false) && hit && pressed == hit->widget;
    Release();
    // Tested again, since a listener to Release may have destroyed the widget.
    if (clicked && pressed)
        Tell(*pressed, Trigger::Click);
}

void TouchRouter::Release()
{
    // Emptied before the call, so a press is released only once even if a listener leads back
    // here.
    if (const Handle<Widget> pressed = std::exchange(m_Pressed, nullptr))
        Tell(*pressed, Trigger::Release);
}

void TouchRouter::Type(const InputEvent& event) const
{
    TextInput* field = GetFocus();
    if (!field)
        return;
    if (event.kind == InputEvent::Kind::Text)
        field->Type(event.text);
    else if (event.kind == InputEvent::Kind::Backspace)
        field->Erase();
    else if (event.kind == InputEvent::Kind::Enter)
        field->Submit();
}

void TouchRouter::Tell(Widget& widget, Trigger trigger) const
{
    widget.Touch(trigger, widget.GetCanvasTransform().Unapply(m_Finger));
}

}  // namespace engine::ui
