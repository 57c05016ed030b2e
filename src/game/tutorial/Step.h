#pragma once

#include "game/core/text/TextId.h"

#include <string_view>

namespace game {

// One step of a tutorial script: all that the overlay shows, and what it waits for.
struct Step {
    enum class Await {
        Tap,     // anywhere on the overlay
        Screen,  // a screen's call of Guide::Advance, mostly when the highlighted control is used
        Delay,
        Gift,  // the closing of the popup that shows the script's reward
    };

    Await await = Await::Screen;
    TextId dialogue = TextId::None;
    TextId bubble = TextId::None;
    // Beside the pointer.
    TextId hint = TextId::None;
    // Names from its screen down; those between may be left out.
    std::string_view control;
    // How often the screen must call. The script's count rises with each call.
    int presses = 1;
    bool unpauses = false;
    // The server is told now that the script is finished, and not at its end.
    bool reports = false;

    bool PointsAtControl() const { return await == Await::Screen && !control.empty(); }
};

}  // namespace game
