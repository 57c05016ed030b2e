#pragma once

namespace game {

// A row of the language table. The names in `Text::` are generated from content/text.
enum class TextId : int { None = -1 };

// A row of the packaged system messages, the few texts needed before the tables have been downloaded.
// The names in `SystemText::` are generated from content/text/system.
enum class SystemTextId : int {};

// For texts that lie in a run of rows, such as the names of the races.
constexpr TextId operator+(TextId first, int offset)
{
    return TextId{static_cast<int>(first) + offset};
}

}  // namespace game
