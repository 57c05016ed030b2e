#pragma once

namespace engine::ui {

// The way in which a list grows and scrolls. Along and Across give the axes of a Vec2.
enum class Direction { Horizontal, Vertical };

constexpr int Along(Direction direction)
{
    return direction == Direction::Horizontal ? 0 : 1;
}

constexpr int Across(Direction direction)
{
    return 1 - Along(direction);
}

}  // namespace engine::ui
