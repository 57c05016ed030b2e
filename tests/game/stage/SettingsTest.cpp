#include "game/core/LoadingMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Sounds.h"
#include "game/stage/boss/BossMgr.h"
#include "game/stage/settings/OptionMgr.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { m_Game.Run("login\ntap StageUI/Option"); }

    playtest::Driver m_Game;
};

TEST_F(SettingsTest, EachSliderSetsItsOwnVolumeAndTheChoicesAreKept)
{
    const float music = Prefs().GetSound(SoundGroup::Music);
    m_Game.Run("drag Window/Effects -300 0");
    EXPECT_EQ(Prefs().GetSound(SoundGroup::Effects), 0);
    EXPECT_EQ(Prefs().GetSound(SoundGroup::Music), music);

    m_Game.Run("drag Window/Music -49 0\ntap Window/CameraShake\naway 1\nlogin\nback\ntap StageUI/Option");
    EXPECT_EQ(Prefs().GetSound(SoundGroup::Effects), 0);
    EXPECT_NEAR(Prefs().GetSound(SoundGroup::Music), 0.25, 0.05);
    EXPECT_TRUE(Prefs().GetCameraShakeOnOff());
}

TEST_F(SettingsTest, CopyNewsAndTermsLeaveThePopupOpen)
{
    m_Game.Run("tap Window/Copy\ntap Window/Twitter\ntap Window/Term\ntidy\ngone FirstRun 0\nback\ntap Window/Copy");
    EXPECT_EQ(m_Game.GetRig().GetDevice().clipboard, Prefs().GetLoginID());
    EXPECT_TRUE(m_Game.GetRig().GetDevice().openedUrl.ends_with("/news"));
}

TEST_F(SettingsTest, LinkingTheSocialAccountRestartsWithIt)
{
    m_Game.Run("tap Guest/Facebook\nuntil scene:Title\nlogin");
    EXPECT_EQ(Prefs().GetLoginType(), "Facebook");
}

// The popup, opened during a boss battle, stays open over the picture that ends it.
TEST_F(SettingsTest, AReplayOfThePrologueTakesTheLoadingPictureAway)
{
    Prefs().SetBossAuto(true);
    m_Game.Run("back\nstage 9\nuntil scene:Boss 20");
    OptionMgr::Instance()->Show();
    BossMgr::Instance()->GiveUp();
    m_Game.Run("back\ntap Window/Prologue\nuntil scene:Prologue 2");
    EXPECT_FALSE(LoadingMgr::Instance()->IsOpen());
}

}  // namespace
}  // namespace game
