#include "game/core/ItemId.h"
#include "game/meta/event/EventItem.h"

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
    for (const auto& [reward, form, text] : {
             Case{gold, MissionAmount::GoldAsBigNumber, "1.23B"},
             Case{gold, MissionAmount::Plain, "1234567"},
             Case{diamonds, MissionAmount::GoldAsBigNumber, "1234567"},
             Case{exp, MissionAmount::GoldAsBigNumber, "25000"},
         })
        EXPECT_EQ(MissionAmountText(reward, form), text) << reward.id;
}

}  // namespace
}  // namespace game
