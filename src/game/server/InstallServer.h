#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The request queue and the terms popup, which last for the whole run. The player state must be there.
void InstallServer(Node& parent);

// The title scene, with the popups that only it shows.
void BuildTitleScene(Node& root);

}  // namespace game
