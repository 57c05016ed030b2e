/*
 * Holds the arithmetic for level prices and absences, taking all it needs as arguments and
 * touching no game state.
 */
#include "game/heroes/levels/LevelRules.h"

#include "game/player/PlayerTypes.h"

#include "game/tables/Rates.h"

#include <algorithm>

namespace game {

namespace {

constexpr float LongestAbsence = 12 * 60 * 60;
constexpr float SecondsPerChest = 30 * 60;
constexpr float SecondsPerMinute = 60;

float Counted(double seconds)
{
    // Negative times count as 0, and fifteen hours count as twelve.
    return std::clamp(static_cast<float>(seconds), 0.0f, LongestAbsence);
}

}  // namespace

double LevelPrice(const LevelCurve& curve, int lv, int levels)
{
    const double ratio = 1 + curve.costPer / double{PerMille};
    const float share = (PerMille - curve.discount) / PerMille;
    // Sums the geometric series of prices. A cost of 100 rising by 100 per mille makes two levels
    // from 0 cost 100 * (1 + 1.1) = 210. Without a rise the ratio is 1 and the formula would
    // divide by zero, so the count itself is used.
    const double firstPrices = curve.costPer == 0 ? levels : (1 - std::pow(ratio, levels)) / (1 - ratio);
    return RoundEven(firstPrices * (std::pow(ratio, lv) * curve.cost * share));
}

int StagesWhileAway(int levelSum, float speed, double seconds)
{
    // Only full minutes count: 119 seconds make one.
    const float minutes = std::trunc(Counted(seconds) / SecondsPerMinute);
    return static_cast<int>(static_cast<float>(levelSum) / LevelsForAStageAMinute * speed * minutes);
}

int ChestsWhileAway(double seconds)
{
    return static_cast<int>(Counted(seconds) / SecondsPerChest);
}

}  // namespace game
