/*
 * Puts each permanent chain's counter at a value far beyond its goals, then presses the claim-all
 * button twice and checks after each press how many goals each chain has claimed.
 */
#include "game/meta/MetaFixture.h"
#include "game/meta/achievements/AchieveMgr.h"

namespace game {
namespace {

using Achievements = MetaTest;

// However far the player has come, one press takes each chain a single goal further.
TEST_F(Achievements, ClaimingAllTakesOneGoalOfEachChain)
{
    const int chains = Tables().GetAchievePermanentStartCnt();
    for (int chain = 0; chain < chains; ++chain) {
        const AchievementType type = Tables().GetAchievePermanentType(Player().GetAchievePermanentIDX(chain));
        Player().SetAchievementValue(AchievementCategory::Permanent, type, 1e15);
    }
    AchieveMgr::Instance()->Show();
    Run("tap Tab2");
    for (const int presses : {1, 2}) {
        Run("tap ClaimAll\ntap Message/Popup/Window/Ok");
        // The upper bound alone would also hold if a press claimed nothing, so the furthest chain
        // must stand at exactly 1 and then 2. A chain with a single goal may stay behind.
        int furthest = 0;
        for (int chain = 0; chain < chains; ++chain) {
            const int claimed = Player().GetAchievementChecker(AchievementCategory::Permanent, chain);
            EXPECT_LE(claimed, presses) << "chain " << chain;
            furthest = std::max(furthest, claimed);
        }
        EXPECT_EQ(furthest, presses) << "some chain has many goals within reach";
    }
}

}  // namespace
}  // namespace game
