#include "game/core/Hub.h"

#include "game/battle/BattleMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/Driver.h"
#include "playtest/Finger.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class HubTest : public testing::Test {
protected:
    void SetUp() override { m_Game.Run("login"); }

    playtest::Driver m_Game;
};

TEST_F(HubTest, TheBossCountdownTakesRealSecondsHoweverOftenTheScreenIsRedrawn)
{
    Prefs().SetBossAuto(true);
    Player().GrantSpeed(3, 600);
    m_Game.Run("give levels 1 500\nlevel 60\nstage 9");
    Hub::Get().RedrawMainScreen();
    Hub::Get().RedrawMainScreen();
    const int before = Player().GetBossAutoCnt();

    m_Game.Run("wait 3");
    EXPECT_EQ(Player().GetBossAutoCnt(), before - 3);
    m_Game.Run("reads Boss/Countdown Boss in\nreads Double/Time x3\ntidy\nuntil scene:Boss 15");
}

TEST_F(HubTest, RebirthDiscardsWhatTheStageHasTallied)
{
    m_Game.Run("stage 50\ntap StageUI/Rebirth\ntap Window/Plain");
    const std::string question = playtest::Finger::Look("Confirm/Popup/Window/Info").text;
    EXPECT_TRUE(question.ends_with("0.\n")) << "the question ends its amounts with a line break: " << question;
    Battle().SetData(BattleController::Earning::Gold, 1e6);
    m_Game.Run("tap Window/Ok");

    EXPECT_EQ(Player().GetResurrection(), 1);
    EXPECT_EQ(Player().GetResource(ItemId::Gold), 0);
}

TEST_F(HubTest, RebirthStopsIfTheDiamondsAreGoneWhenItIsConfirmed)
{
    m_Game.Run("give item 1 50\nstage 50\ntap StageUI/Rebirth\ntap Window/Bonus");
    Player().UseResource(ItemId::Diamond, 1);
    m_Game.Run("tap Window/Ok");

    EXPECT_EQ(Player().GetResurrection(), 0);
    EXPECT_EQ(Player().GetStageFull(), 50);
    EXPECT_EQ(Player().GetResource(ItemId::Stone), 0);
}

}  // namespace
}  // namespace game
