/*
 * Pins the results of the price, absence and party rules, which are plain functions of their
 * arguments and need no engine or player.
 */
#include "game/heroes/artifacts/ArtifactPrices.h"
#include "game/heroes/levels/LevelRules.h"
#include "game/heroes/party/PartyRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LevelRules, SeveralLevelsCostTheSumOfAGrowingPrice)
{
    // Rates are per mille. Ten levels from 10, each 10 % dearer, sum to 159.37. Below, 1,000 *
    // 1.1^4 is 1,464.1, and a quarter off leaves 1,098.
    EXPECT_EQ(LevelPrice({.cost = 10, .costPer = 100}, 0, 10), 159);
    EXPECT_EQ(LevelPrice({.cost = 1000, .costPer = 100, .discount = 250}, 4, 1), 1098);
    EXPECT_EQ(LevelPrice({.cost = 5, .costPer = 1000, .discount = 500}, 0, 1), 2) << "a half goes to the even side";
    EXPECT_EQ(LevelPrice({.cost = 7, .costPer = 0}, 30, 100), 700);
}

TEST(LevelRules, AnAbsenceCountsInWholeMinutesUpToTwelveHours)
{
    EXPECT_EQ(StagesWhileAway(2400, 2, 179), 4);
    // 50,000 seconds are cut to 720 minutes. Chests come every half hour, so the same cut gives
    // 24.
    EXPECT_EQ(StagesWhileAway(1200, 1, 50'000), 360);
    EXPECT_EQ(StagesWhileAway(2400, 1, -600), 0);
    EXPECT_EQ(ChestsWhileAway(1799), 0);
    EXPECT_EQ(ChestsWhileAway(50'000), 24);
}

TEST(PartyRules, AChosenHeroSwapsPlacesAndGapsMoveToTheEnd)
{
    EXPECT_EQ(WithHeroIn({1, -1, -1, -1}, 3, 2), (HeroSlots{1, 2, -1, -1}));
    EXPECT_EQ(WithHeroIn({1, 2, 3, 4}, 0, 3), (HeroSlots{3, 2, 1, 4}));
    EXPECT_EQ(WithHeroIn({1, 2, 3, 4}, 0, 1), (HeroSlots{1, 2, 3, 4}));
    // The swap puts a gap where hero 1 stood, and the others then close up.
    EXPECT_EQ(WithHeroIn({1, 2, 3, -1}, 3, 1), (HeroSlots{2, 3, 1, -1}));
}

TEST(ArtifactPrices, TruncateBeforeTheyMultiplyAndDoNotOverflow)
{
    const ArtifactPrices prices{.first = 10, .perLevel = 3, .sellPrice = 100};
    EXPECT_EQ(prices.OfLevel(2), 16);
    EXPECT_EQ(prices.Between(0, 5), 80);
    // The total up to level 5 less that up to level 2. A total is the average price, cut to a
    // whole number, times the levels: 16 * 5 = 80 less 11 * 2 = 22.
    EXPECT_EQ(prices.Between(2, 5), 58);
    // Half the total of 14 * 4 = 56, plus the selling price of 100.
    EXPECT_EQ(prices.Decomposed(4), 128);

    const ArtifactPrices dear{.first = 2'000'000'000, .perLevel = 2'000'000'000};
    EXPECT_EQ(dear.Between(0, 3), 12e9);
    EXPECT_EQ(dear.Decomposed(3), 6e9);
}

}  // namespace
}  // namespace game
