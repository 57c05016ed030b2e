#pragma once

#include <string_view>

namespace engine::ui {
class Button;
}

namespace game {

// These fill a <price-button> of a layout, and are cheap enough for every frame.

// The item's icon and the amount; gold is written in the big-number notation.
void SetPrice(engine::ui::Button& button, int item, double amount);
// Any sprite and caption, such as a video's icon. With the sprite "Empty" the caption stands in the middle.
void SetPrice(engine::ui::Button& button, std::string_view sprite, std::string_view caption);

}  // namespace game
