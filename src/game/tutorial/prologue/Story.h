#pragma once

#include "game/core/text/TextId.h"

#include <span>

namespace game {

// The storyteller's murmured phrases, as numbers of the sound group "Voice".
enum class Murmur { None = -1, Calm = 28, Bright, Gloomy, Wondering, Eager, Rousing };

// One line of the prologue. Its times are game seconds.
struct Subtitle {
    TextId text = TextId::None;
    Murmur voice = Murmur::None;
    float showDelay = 0;
    float duration = 0;  // between its fades
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
};

// Timed to the pictures of content/scenes/prologue.xml.
std::span<const Subtitle> GetStory();

}  // namespace game
