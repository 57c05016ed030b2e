#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// Fills a display's `episode-sign`: the episode's name, the stage, and how far along its ten marks the party is.
void FillEpisodeSign(const ui::Layout& display);

}  // namespace game
