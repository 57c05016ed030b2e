#pragma once

namespace engine::ui {

// The way in which a list grows and scrolls. The values index a Vec2.
enum class Direction { Horizontal, Vertical };

}  // namespace engine::ui
