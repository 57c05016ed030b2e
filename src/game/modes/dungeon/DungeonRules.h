#pragma once

#include "game/core/Reward.h"

// What clearing a row of the Dungeon table brings, whether it was fought or swept.
namespace game {

Reward DungeonReward(int dungeon);
bool IsDungeonCleared(int dungeon);

// Spends an entry, marks the row as cleared and pays its reward; with no entry left, does nothing and answers false.
bool PayDungeonClear(int dungeon);

// Adds a clear to the goals and the battle points.
void CountDungeonClear();

}  // namespace game
