#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace engine {
struct InputEvent;
}

namespace engine::ui {

class Canvas;

// Follows the one finger and the keys, and tells the widgets what they mean: a press, a click, a hold,
// a drag of the widget or of the list that it lies in, or typing into the field that was touched last.
class TouchRouter {
public:
    explicit TouchRouter(const Canvas& canvas) : m_Canvas(canvas) {}

    void Take(const InputEvent& event);
    // Once a frame, after its events.
    void Advance();

    // The field that takes what is typed, or null.
    TextInput* GetFocus() const { return m_Focus && m_Focus->IsRunning() ? m_Focus.Get() : nullptr; }

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Lift(Vec2 point);
    void Release();
    void Type(const InputEvent& event) const;
    void Tell(Widget& widget, Trigger trigger) const;

    const Canvas& m_Canvas;
    Handle<Widget> m_Pressed;
    Handle<ScrollView> m_Scroll;
    Handle<TextInput> m_Focus;
    Vec2 m_Finger{0};  // stays where it went down until a drag begins
    Vec2 m_MovedThisFrame{0};
    Vec2 m_Velocity{0};
    double m_NextHold = 0;
    bool m_Dragging = false;
};

}  // namespace engine::ui
