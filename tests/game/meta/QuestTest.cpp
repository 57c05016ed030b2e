#include "game/core/PrefsMgr.h"
#include "game/meta/MetaFixture.h"
#include "game/meta/quest/QuestMgr.h"

namespace game {
namespace {

class GuideQuest : public MetaTest {
protected:
    void SetUp() override
    {
        MetaTest::SetUp();
        Run("give rebirths 1\nstage 0");
    }

    static void Store(int quest)
    {
        Prefs().SetQuest(quest);
        QuestMgr::Instance()->SetScreen();
    }
};

// Only 0 and 1 fold and unfold the panel; another stored value leaves it as it stands, and a tap keeps that value.
TEST_F(GuideQuest, OnlyItsTwoValuesFoldThePanel)
{
    for (const bool open : {false, true}) {
        Store(open ? 1 : 0);
        EXPECT_EQ(Shows("Quest/Details"), open);
        Store(2);
        EXPECT_EQ(Shows("Quest/Details"), open);
        Run("tap Quest/Fold");
        EXPECT_EQ(Prefs().GetQuest(), 2);
        EXPECT_EQ(Shows("Quest/Details"), open);
    }
}

// The panel waits for the first rebirth, and a step can be claimed from the very count of its goal.
TEST_F(GuideQuest, ItShowsFromTheFirstRebirthAndPaysAtTheGoal)
{
    for (const auto& [rebirths, shown] : {std::pair{0, false}, {1, true}}) {
        Player().SetResurrection(rebirths);
        Store(1);
        EXPECT_EQ(Shows("Quest/Details/Receive"), shown) << rebirths << " rebirths";
    }
    ASSERT_EQ(Player().GetQuest(), 0);
    ASSERT_EQ(Tables().GetQuestAchieveType(0), AchievementType::Rebirths);
    ASSERT_EQ(Tables().GetQuestAchieveValue(0), 1);
    Run("tap Quest/Details/Receive");
    EXPECT_EQ(Player().GetQuest(), 1);
}

}  // namespace
}  // namespace game
