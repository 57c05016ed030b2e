#pragma once

namespace game {

// How a hero's price grows: `costPer` is the rise from level to level, and `discount` what is taken off, both per
// mille.
struct LevelCurve {
    int cost = 0;
    int costPer = 0;
    float discount = 0;
};

// The gold for so many levels on from `lv`.
double LevelPrice(const LevelCurve& curve, int lv, int levels);

// How far a party whose shown levels add up to `levelSum` marches in the player's absence, and the chests
// that it finds. Both count twelve hours at most.
int StagesWhileAway(int levelSum, float speed, double seconds);
int ChestsWhileAway(double seconds);

}  // namespace game
