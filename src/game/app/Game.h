#pragma once

namespace game {

// Tells the current engine of the game's scenes, and has it load the first.
void StartGame();

}  // namespace game
