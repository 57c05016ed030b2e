#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The popups of the expeditions.
void InstallExpeditions(Node& parent);

}  // namespace game
