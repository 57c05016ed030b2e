#pragma once

#include "game/core/Reward.h"

#include <vector>

namespace game {

// The last row of the Tower table is never fought: it holds the reward for all the floors below it.
bool IsTopFloor(int floor);

// Ends the climb at a floor: spends the entry and pays that floor's reward so many times over.
// Answers with what was paid, which for a box is each of its draws.
std::vector<Reward> CashInTower(int floor, int times);

}  // namespace game
