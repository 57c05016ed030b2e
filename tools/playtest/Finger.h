#pragma once

#include "engine/ui/Inspector.h"
#include "playtest/Rig.h"

namespace playtest {

// What a player can see and do: it looks at the visible widgets, and sends real input through the real
// hit test. A widget is named by its path, or by any end of that which is unique among the visible ones.
class Finger {
public:
    explicit Finger(Rig& rig) : m_Rig(rig) {}

    static bool Sees(std::string_view widget);
    static bool CanTap(std::string_view widget);
    // Throws Failure unless exactly one is visible.
    static engine::ui::Sighting Look(std::string_view widget);

    // These throw Failure if the widget is hidden or covered.
    void Tap(std::string_view widget);
    void Drag(std::string_view widget, engine::Vec2 distance);
    void Hold(std::string_view widget, double seconds);

    // Taps if it can, and tells whether it did.
    bool TryTap(std::string_view widget);

    // Points and distances are on the canvas.
    void TapAt(engine::Vec2 point);
    void DragFrom(engine::Vec2 point, engine::Vec2 distance);
    void Wheel(engine::Vec2 point, float notches);
    void Type(std::string text);
    void Press(engine::InputEvent::Kind key);

    // Throws Failure if no finger reaches it.
    static engine::Vec2 Reach(std::string_view widget);

private:
    void Send(engine::InputEvent event, int frames);
    void Touch(engine::InputEvent::Kind kind, engine::Vec2 point, int frames);

    Rig& m_Rig;
};

}  // namespace playtest
