#pragma once

#include "engine/ui/Rect.h"

#include <initializer_list>

// Where the overlay's pieces go, so that they sit at a control and inside a screen of any shape.
namespace game {

enum class Side { Above, Below, Left, Right };

// The unit vector from a control towards that side.
engine::Vec2 Outwards(Side side);

struct Placement {
    engine::ui::Rect rect;
    Side side = Side::Below;
};

// Puts a box on the first of the sides that has room for it, `gap` away from the target, and slides it into
// the screen. Where none has room it takes the last, and overlaps the target.
Placement PlaceBeside(const engine::ui::Rect& target, engine::Vec2 size, float gap, const engine::ui::Rect& screen,
                      std::initializer_list<Side> sides);

}  // namespace game
