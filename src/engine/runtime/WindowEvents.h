#pragma once

#include "engine/runtime/Engine.h"
#include "engine/runtime/Signal.h"

namespace engine {

// What happens to the game's window from outside.
struct WindowEvents {
    static WindowEvents& Current() { return Engine::Current().Shared<WindowEvents>(); }

    Signal<bool> focusChanged;
    Signal<bool> minimisedChanged;

    // The player wants to close it. The game answers with Engine::Quit, when it is ready.
    Signal<> closeRequested;
};

}  // namespace engine
