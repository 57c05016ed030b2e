#pragma once

namespace game {

// What rebirths open, each with the number of them that it takes.
enum class Unlock { Contents = 1, QuickBoss = 1, Dungeon = 2, Raid = 3, Tower = 4, Colosseum = 5 };

bool IsUnlocked(Unlock feature);

// The same, and tells the player what it takes when the answer is no.
bool RequireUnlocked(Unlock feature);

}  // namespace game
