/*
 * Plays the settings popup through text commands given to a playtest driver, then compares what
 * came of them in the saved preferences, the speaker's play counts, the device and the popups. A
 * fresh driver logs in and opens the popup before each test, so a test that closes it or restarts
 * the game has to open it again.
 */
#include "engine/device/Platform.h"
#include "engine/ui/Widgets.h"
#include "game/core/LoadingMgr.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Sounds.h"
#include "game/core/WaitingMgr.h"
#include "game/stage/boss/BossMgr.h"
#include "game/stage/settings/OptionMgr.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override { m_Game.Run("login\ntap StageUI/Option"); }

    int Clicks()
    {
        // Starts add up over the whole run, so callers compare two readings. If no file matches,
        // the count is 0.
        for (const auto& [file, sound] : m_Game.GetRig().GetSpeaker().sounds) {
            if (file.ends_with("/FX0.wav"))
                return sound.starts;
        }
        return 0;
    }

    playtest::Driver m_Game;
};

TEST_F(SettingsTest, EachSliderSetsItsOwnVolumeAndTheChoicesAreKept)
{
    const float music = Prefs().GetSound(SoundGroup::Music);
    m_Game.Run("drag Window/Effects -300 0");
    EXPECT_EQ(Prefs().GetSound(SoundGroup::Effects), 0);
    EXPECT_EQ(Prefs().GetSound(SoundGroup::Music), music);

    // The popup is opened afresh after the absence and the new login, so the values read below
    // have outlasted both.
    m_Game.Run("drag Window/Music -49 0\ntap Window/CameraShake\naway 1\nlogin\nback\ntap StageUI/Option");
    EXPECT_EQ(Prefs().GetSound(SoundGroup::Effects), 0);
    EXPECT_NEAR(Prefs().GetSound(SoundGroup::Music), 0.25, 0.05);
    EXPECT_TRUE(Prefs().GetCameraShakeOnOff());
}

TEST_F(SettingsTest, TheShakeTurnsOnAndOffButAStrangeStoredValueStays)
{
    for (const auto& [stored, next] : {std::pair{0, 1}, {1, 0}, {5, 5}}) {
        // Writing to the platform's store goes past Prefs(), which is brought up to date by
        // LoadPrefs.
        GetPlatform().prefs.SetInt("CameraShakeOnOff", stored);
        Prefs().LoadPrefs();
        m_Game.Run("tap Window/CameraShake");
        EXPECT_EQ(GetPlatform().prefs.GetInt("CameraShakeOnOff", -1), next) << stored;
        // The mark shows only at 0, so the command that expects it gone must fail exactly then; 5
        // counts as on, like 1.
        EXPECT_EQ(m_Game.Execute("gone CameraShake/Mark 0").ok, next != 0) << stored;
    }
}

// The issuer counts a code in 16-bit units, in which a character beyond the first plane takes two.
TEST_F(SettingsTest, ACouponCodeIsSentOnlyAtSixteenUnitsLong)
{
    struct Case {
        const char* code;
        bool sent;
    };
    // The last two cases tell units from bytes and characters: fifteen letters and an accented one
    // make 16 units though 17 bytes in UTF-8, while the final code has 16 characters but 15 + 2 =
    // 17 units.
    for (const Case& each : {Case{"ABCDEFGHIJKLMNO", false},
                             {"ABCDEFGHIJKLMNOP", true},
                             {"ABCDEFGHIJKLMNOPQ", false},
                             {"ABCDEFGHIJKLMNO\u00e9", true},
                             {"ABCDEFGHIJKLMNO\U0001F381", false}}) {
        OptionMgr::Instance()->GetNode().GetInChildren<ui::TextInput>()->SetValue(each.code);
        OptionMgr::Instance()->RunHandler("Click_Coupon");
        EXPECT_EQ(WaitingMgr::Instance()->IsOpen(), each.sent) << each.code;
        EXPECT_EQ(OneButtonMgr::Instance()->IsOpen(), !each.sent) << each.code;
        // Lets a sent request finish, so that the next case starts with no waiting sign and, after
        // the close below, no message.
        m_Game.Run("drain");
        if (OneButtonMgr::Instance()->IsOpen())
            OneButtonMgr::Instance()->Click_Close();
    }
}

// Each of them clicks once for its button and once more as it closes the popup.
TEST_F(SettingsTest, TheWaysOutOfTheGameClickTwice)
{
    struct Case {
        const char* taps;
        int clicks;
    };
    // Leaving by Out counts 3 because the tap on Ok in its confirmation clicks as well.
    for (const Case& each : {Case{"tap Window/LogOut", 2},
                             {"tap Window/Out\ntap Confirm/Popup/Window/Ok", 3},
                             {"tap Window/Prologue", 2}}) {
        const int before = Clicks();
        m_Game.Run(each.taps);
        EXPECT_EQ(Clicks() - before, each.clicks) << each.taps;
        // The loop ends here without the return to the title made below, so the prologue has to
        // stay the last case.
        if (std::string_view(each.taps) == "tap Window/Prologue")
            break;
        m_Game.Run("until scene:Title\nlogin");
        // What the fairy gathered meanwhile.
        if (OneButtonMgr::Instance()->IsOpen())
            OneButtonMgr::Instance()->Click_Close();
        m_Game.Run("tap StageUI/Option");
    }
}

TEST_F(SettingsTest, CopyNewsAndTermsLeaveThePopupOpen)
{
    // The second tap on Copy can only work if the popup is still there after everything before it.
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
