#pragma once

#include "game/core/SingleTon.h"
#include "game/core/Sounds.h"

namespace game {

// The handler of a button that plays the click and then does this.
inline auto AfterClick(Callback action)
{
    return [action = std::move(action)](int) {
        PlayClick();
        action();
    };
}

}  // namespace game
