#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace engine::ui {

struct Letter {
    char32_t character = 0;
    std::optional<Color> colour;  // none: the label's own
};

// A text as the player sees it.
struct ReadableText {
    std::string text;
    std::vector<Letter> letters;
};

// [RRGGBB] and [RRGGBBAA] colour what follows until [-] returns to the colour before; a backslash with
// an n is a line break, and U+E000, which stands for a comma in the tables, is one. In a plain text,
// such as a player wrote, brackets and backslashes are themselves.
ReadableText ReadMarkup(std::string_view source, bool plain);

}  // namespace engine::ui
