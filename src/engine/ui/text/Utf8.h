#pragma once

#include <string_view>

namespace engine::ui {

// Takes the first character off a text that is not empty. A damaged sequence reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine::ui
