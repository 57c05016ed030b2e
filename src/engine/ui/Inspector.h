#pragma once

#include "engine/ui/Widget.h"

#include <optional>

// What is on the screen, for scripted play. Rectangles and points are on the canvas; Canvas::ToPixels
// turns a point into the position of an input event.
namespace engine::ui {

struct Sighting {
    Handle<Widget> widget;
    std::string path;
    Rect rect;         // as far as it is not clipped
    std::string text;  // as the player reads it; a control has its caption's
    bool isControl = false;
    bool overflows = false;
    // Where a finger reaches it, or the control that it lies on; none if that is covered or not interactable.
    std::optional<Vec2> tapPoint;
};

// Every visible control and every visible label that has a text, back to front. Characters that the
// fonts lack, and keys without a text, are noted as missing.
std::vector<Sighting> ListWidgets();

// The visible widgets of any kind whose path ends in `tail`; only the one if that is its whole path.
std::vector<Sighting> FindWidgets(std::string_view tail);

}  // namespace engine::ui
