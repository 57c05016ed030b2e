/*
 * Turns a final rank, score and field size into diamonds by walking two tables from the best tier
 * down and stopping at the first that fits. The battle-point reward is that same result times a
 * factor, and the list of rewards reads the same tables, so a changed tier reaches all three
 * functions.
 */
#include "game/player/SeasonReward.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct PlaceTier {
    int lastPlace;
    int diamonds;
};

struct ShareTier {
    float share;
    int diamonds;
};

// The top places count only with a real score behind them; everyone else is paid by their share of the field.
constexpr int TopPlaceMinScore = 1000;
// Both tables must stay sorted by their limit, since the first tier that fits wins.
constexpr std::array<PlaceTier, 4> PlaceTiers{{{1, 350}, {5, 300}, {10, 250}, {50, 200}}};
constexpr std::array<ShareTier, 9> ShareTiers{
    {{0.01F, 150}, {0.05F, 120}, {0.1F, 100}, {0.2F, 80}, {0.3F, 70}, {0.4F, 60}, {0.5F, 50}, {0.6F, 40}, {0.8F, 20}}};
constexpr int Consolation = 10;
constexpr int BattleSeasonFactor = 10;

}  // namespace

int ColosseumSeasonReward(const SeasonResult& result)
{
    for (const PlaceTier& tier : PlaceTiers) {
        if (result.score >= TopPlaceMinScore && result.rank <= tier.lastPlace)
            return tier.diamonds;
    }
    for (const ShareTier& tier : ShareTiers) {
        // Rounding up keeps the best share from vanishing in a small field: with last at 30, 0.01
        // gives 0.3 and so reaches rank 1, and 0.05 gives 1.5 and so reaches rank 2.
        if (result.rank <= static_cast<int>(std::ceil(static_cast<float>(result.last) * tier.share)))
            return tier.diamonds;
    }
    return Consolation;
}

std::vector<int> ColosseumSeasonRewards()
{
    std::vector<int> diamonds;
    std::ranges::transform(PlaceTiers, std::back_inserter(diamonds), &PlaceTier::diamonds);
    std::ranges::transform(ShareTiers, std::back_inserter(diamonds), &ShareTier::diamonds);
    diamonds.push_back(Consolation);
    return diamonds;
}

int BattleSeasonReward(const SeasonResult& result)
{
    return BattleSeasonFactor * ColosseumSeasonReward(result);
}

}  // namespace game
