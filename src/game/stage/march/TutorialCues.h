#pragma once

namespace game {

// Offers the tutorial the scripts that belong to the stage which is beginning.
void CueTutorials();

}  // namespace game
