/*
 * Turns a stage and a roll into a chest through a table of odds.
 */
#include "game/stage/boss/Chest.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct Odds {
    int aboveStage = 0;
    int silverFrom = 0;
    int goldenFrom = 0;
};

// Highest band first, since the first match wins: stage 4000 falls to the 1000 band, where roll 96
// is silver.
constexpr auto OddsByStage = std::to_array<Odds>({{8000, 40, 75}, {4000, 50, 95}, {1000, 65, 97}, {-1, 95, 99}});

}  // namespace

Chest ChooseChest(int stage, int roll)
{
    const Odds& odds = *std::ranges::find_if(OddsByStage, [&](const Odds& band) { return stage > band.aboveStage; });
    if (roll >= odds.goldenFrom)
        return Chest::Golden;
    return roll >= odds.silverFrom ? Chest::Silver : Chest::Wooden;
}

}  // namespace game
