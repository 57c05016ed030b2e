#pragma once

#include "game/core/SingleTon.h"

namespace game {

// Colours the aura of a hero's model by the awakening. At 0 there is none; a hero who is not owned, at -1,
// shows off the highest.
void ShowAwakening(Node& model, int awaken);

}  // namespace game
