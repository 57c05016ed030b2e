/*
 * Checks the season rewards against a list of results, each made of a rank, a score and the last
 * rank.
 */
#include "game/player/SeasonReward.h"

#include <gtest/gtest.h>

namespace game {

TEST(SeasonReward, PaysByPlaceWithARealScoreAndOtherwiseByShareOfTheField)
{
    // A score of 1000 is the least that pays by place: rank 7 gets 250 with 1200, but only 150 by
    // its share of the field with 999.
    const std::vector<std::pair<SeasonResult, int>> cases{
        {{1, 1000, 1000}, 350},
        {{5, 1000, 1000}, 300},
        {{6, 1000, 1000}, 250},
        {{7, 1200, 1000}, 250},
        {{10, 1000, 1000}, 250},
        {{11, 1000, 1000}, 200},
        {{50, 1000, 1000}, 200},
        {{7, 999, 1000}, 150},
        {{51, 5000, 1000}, 100},
        {{24, 0, 30}, 20},
        {{25, 0, 30}, 10},
        // In single precision 30 % and 60 % of a hundred round up.
        {{31, 0, 100}, 70},
        {{61, 0, 100}, 40},
        {{62, 0, 100}, 20},
    };
    for (const auto& [result, diamonds] : cases)
        EXPECT_EQ(ColosseumSeasonReward(result), diamonds) << "rank " << result.rank << " of " << result.last;
    EXPECT_EQ(BattleSeasonReward({1, 1000, 10}), 3500);
}

}  // namespace game
