#include "game/core/ItemId.h"
#include "game/meta/MetaFixture.h"
#include "game/tables/display/ToolTipMgr.h"

namespace game {
namespace {

using ToolTip = MetaTest;

// Only what the tables can explain opens the window; anything else would show the last thing explained.
TEST_F(ToolTip, OpensOnlyForWhatItCanExplain)
{
    ToolTipMgr& tip = *ToolTipMgr::Instance();
    tip.Show({0, 0}, RewardType::Item, ItemId::Gold);
    ASSERT_TRUE(tip.IsOpen());
    Run("reads ToolTip/Window/Name " + Tables().GetItemName(ItemId::Gold));
    tip.Click_Close();

    for (const RewardType unexplained : {RewardType::Hero, RewardType::BattleSpeed, RewardType::Experience}) {
        tip.Show({0, 0}, unexplained, 1);
        EXPECT_FALSE(tip.IsOpen()) << static_cast<int>(unexplained);
    }
}

}  // namespace
}  // namespace game
