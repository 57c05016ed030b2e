#pragma once

#include <cstdint>

namespace game {

// What a type of artifact costs to enchant and returns when decomposed. Each level costs `perLevel` more
// than the one before. The sums divide before they multiply, so they can differ a little from the levels'
// prices added up.
struct ArtifactPrices {
    static ArtifactPrices Of(int type);

    int item = -1;
    std::int64_t first = 0;
    std::int64_t perLevel = 0;
    std::int64_t sellPrice = 0;

    double OfLevel(int enchant) const { return static_cast<double>(first + perLevel * enchant); }
    double Between(int enchant, int target) const { return SumUpTo(target, 2) - SumUpTo(enchant, 2); }
    // About half of what the levels cost comes back.
    double Decomposed(int enchant) const { return static_cast<double>(sellPrice) + SumUpTo(enchant, 4); }

private:
    double SumUpTo(int enchant, int divisor) const;
};

}  // namespace game
