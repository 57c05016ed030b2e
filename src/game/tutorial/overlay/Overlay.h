#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"
#include "game/tutorial/Step.h"

namespace game {

// Draws a step of the tutorial: the guide's dialogue or bubble, the pointer with its hint, and the one
// control that is lifted out of the dark. It looks for that control for as long as the step lasts, since
// a screen may open, slide or be rebuilt after the step has begun.
class Overlay {
public:
    void Bind(ui::Layout& layout);

    void Show(const Step& step);
    // Hides every piece and puts the control back.
    void Clear() { Show({}); }

    // Once a frame: finds the control, and moves the pieces to it.
    void Follow();
    // Whether the control is on the screen and would answer a tap.
    bool OffersControl() const;

private:
    void SetLine(ui::Widget& box, const std::string& text);
    void SetObject(ui::Widget* control);
    ui::Rect PlacePointer(const ui::Rect& target);
    void PlaceBubble(const ui::Rect& target);

    Handle<ui::Layout> m_Layout;
    Handle<ui::Widget> m_Dialogue;
    Handle<ui::Widget> m_Bubble;
    Handle<ui::Widget> m_Pointer;
    Handle<ui::Widget> m_Hint;
    Handle<ui::Widget> m_Ring;
    Handle<ui::Widget> m_Control;
    Step m_Step;
};

}  // namespace game
