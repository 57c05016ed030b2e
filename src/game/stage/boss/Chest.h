#pragma once

namespace game {

// What a boss leaves behind. Each value is the reward group that the chest pays from.
enum class Chest { Wooden = 14, Silver, Golden };

inline constexpr int ChestRolls = 100;

// The chest that a win at this stage gives, for a roll below ChestRolls.
Chest ChooseChest(int stage, int roll);

}  // namespace game
