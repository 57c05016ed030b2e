/*
 * Checks how rewards and progress of event missions are written and when a mission can be claimed.
 * The first test calls the formatter directly, without a game; the second logs in and changes the
 * stored counters while the event window stays open, so its rows have to pick up the new values.
 */
#include "game/core/ItemId.h"
#include "game/meta/MetaFixture.h"
#include "game/meta/event/EventItem.h"
#include "playtest/Finger.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(EventMissions, OnlyADaysGoldIsWrittenInTheBigNumberForm)
{
    struct Case {
        Reward reward;
        MissionAmount form;
        const char* text;
    };
    const Reward gold{RewardType::Item, ItemId::Gold, 1'234'567};
    const Reward diamonds{RewardType::Item, ItemId::Diamond, 1'234'567};
    const Reward exp{RewardType::Experience, 0, 25'000};
    // The short form needs both gold and its flag: the same 1234567 keeps its digits as plain gold
    // and as diamonds.
    for (const auto& [reward, form, text] : {
             Case{gold, MissionAmount::GoldAsBigNumber, "1.23B"},
             Case{gold, MissionAmount::Plain, "1234567"},
             Case{diamonds, MissionAmount::GoldAsBigNumber, "1234567"},
             Case{exp, MissionAmount::GoldAsBigNumber, "25000"},
         })
        EXPECT_EQ(MissionAmountText(reward, form), text) << reward.id;
}

using EventMissionRows = MetaTest;

// The best stage, hero level and fairy level are kept from zero, and a mission reads them one higher.
TEST_F(EventMissionRows, TheBestsAreCountedOneHigher)
{
    // HeroLevelUps is the contrast: its 199 is shown as stored and misses 200, while a BestStage
    // of 18 reads 19 and one of 19 reaches 20. The claimable case comes last because it shares row
    // 1 with the one before and leaves that row checked.
    const struct {
        int row;
        AchievementType type;
        double stored;
        std::string progress;
        bool claimable;
    } cases[] = {
        {2, AchievementType::HeroLevelUps, 199, "199 / 200", false},
        {1, AchievementType::BestStage, 18, "19 / 20", false},
        {1, AchievementType::BestStage, 19, "20 / 20", true},
    };
    Run("tap StageUI/Event\nwait 0.2");
    for (const auto& each : cases) {
        Player().SetEventValue(each.type, each.stored);
        Run("wait 0.1");
        const std::string row = Format("List/{0}/", each.row);
        EXPECT_EQ(playtest::Finger::Look(row + "Progress").text, each.progress) << row;
        Run("tap " + row + "Claim\nwait 0.1");
        EXPECT_EQ(Player().GetEventCheck(Tables().GetEventIDX(1, each.row)), each.claimable) << row;
    }
}

}  // namespace
}  // namespace game
