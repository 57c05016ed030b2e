/*
 * Drives the main screen through scripted taps and checks the boss countdown, the confirmation
 * windows, rebirth, quitting, chests and locked buttons. Each test starts from a new login. The
 * scripts go through the driver, while tallies and resources are set directly in between, to bring
 * about states that are hard to time by tapping, such as a balance that changes while a question
 * is open.
 */
#include "game/core/Hub.h"

#include "engine/ui/Sprite.h"
#include "game/battle/BattleMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/boss/BossResultMgr.h"
#include "playtest/Driver.h"
#include "playtest/Finger.h"

#include "engine/ui/Widgets.h"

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
    // The battle runs at triple speed, yet the countdown must drop by 3 in 3 seconds, not by 9.
    Player().GrantSpeed(3, 600);
    m_Game.Run("give levels 1 500\nlevel 60\nstage 9");
    // Redrawing twice must not start further countdowns beside the first; they would take off more
    // than one per second.
    Hub::Get().RedrawMainScreen();
    Hub::Get().RedrawMainScreen();
    const int before = Player().GetBossAutoCnt();

    m_Game.Run("wait 3");
    EXPECT_EQ(Player().GetBossAutoCnt(), before - 3);
    m_Game.Run("reads Boss/Countdown Boss in\nreads Double/Time x3\ntidy\nuntil scene:Boss 15");
}

// A question whose OK gives something up for good says so in red, as quitting does; any other stays green.
TEST_F(HubTest, OnlyTheQuestionsThatGiveSomethingUpConfirmInRed)
{
    // A script that opens a question, and the sprite its OK button must then show.
    struct Case {
        std::string_view asking;
        std::string_view ok;
    };
    const auto cases = std::to_array<Case>({
        {"tap StageUI/Option\ntap Window/Out", "Button_red"},
        {"stage 50\ntap StageUI/Rebirth\ntap Window/Plain", "Button_red"},
        {"give artifact 0\ntap StageUI/Contents\ntap Inventory\ntap Tab1\ntap List/0\ntap Chosen/Sell", "Button_red"},
        {"tap BottomUI/Menu/Store\ntap Offers/3/Buy", "Button_green"},
    });
    m_Game.Run("give rebirths 1");
    for (const Case& question : cases) {
        m_Game.Run(question.asking);
        const auto ok = playtest::Finger::Look("Confirm/Popup/Window/Ok");
        // The cast to a reference throws if the button is no sprite, so a changed widget fails the
        // test instead of passing unnoticed.
        EXPECT_EQ(dynamic_cast<const ui::Sprite&>(*ok.widget).GetSprite(), question.ok) << question.asking;
        // Declines, so that nothing is given up, and goes back far enough to close the windows
        // below the question before the next case.
        m_Game.Run("tap Confirm/Popup/Window/Cancel\nback\nback\nback");
    }
}

TEST_F(HubTest, RebirthDiscardsWhatTheStageHasTallied)
{
    m_Game.Run("stage 50\ntap StageUI/Rebirth\ntap Window/Plain");
    const std::string question = playtest::Finger::Look("Confirm/Popup/Window/Info").text;
    EXPECT_TRUE(question.ends_with("0.\n")) << "the question ends its amounts with a line break: " << question;
    // Set while the question is already open, so this gold is still unpaid when the rebirth is
    // confirmed. If it were paid out afterwards, the gold would not be 0.
    Battle().SetData(BattleController::Earning::Gold, 1e6);
    m_Game.Run("tap Window/Ok");

    EXPECT_EQ(Player().GetResurrection(), 1);
    EXPECT_EQ(Player().GetResource(ItemId::Gold), 0);
}

TEST_F(HubTest, RebirthStopsIfTheDiamondsAreGoneWhenItIsConfirmed)
{
    m_Game.Run("give item 1 50\nstage 50\ntap StageUI/Rebirth\ntap Window/Bonus");
    // The question was opened with 50 diamonds and is confirmed with 49. The price must be checked
    // again at that point, and a failed check must leave rebirths, stage and stones untouched.
    Player().UseResource(ItemId::Diamond, 1);
    m_Game.Run("tap Window/Ok");

    EXPECT_EQ(Player().GetResurrection(), 0);
    EXPECT_EQ(Player().GetStageFull(), 50);
    EXPECT_EQ(Player().GetResource(ItemId::Stone), 0);
}

TEST_F(HubTest, TheBackKeyPaysTheTalliesAsItAsksToQuit)
{
    m_Game.Run("level 60\nstage 9\nwait 1");
    for (const std::string scene : {"Stage", "Boss"}) {
        m_Game.Run("until scene:" + scene + " 5\nwait 1");
        const double gold = Player().GetResource(ItemId::Gold);
        // Replaces the running tally, so the amount due is exactly 1e6 whatever the battle had
        // earned before.
        Battle().SetData(BattleController::Earning::Gold, 1e6);
        m_Game.Run("back\nuntil Quit 1\ntap Quit/Popup/Window/Cancel");
        EXPECT_EQ(Player().GetResource(ItemId::Gold), gold + 1e6) << "in the " << scene << " scene";
        // An emptied tally shows that the same gold cannot be paid a second time after Cancel.
        EXPECT_EQ(Battle().GetData(BattleController::Earning::Gold), 0);
        // The first round has to lead into the boss scene that the second one waits for.
        if (scene == "Stage")
            m_Game.Run("until StageUI/Boss 20\ntap StageUI/Boss");
    }
}

TEST_F(HubTest, AChestGrantsOnceHoweverOftenItIsTappedOrClosed)
{
    const double offerings = Player().GetResource(ItemId::Offering);
    BossResultMgr::Instance()->ShowWin(Chest::Wooden);
    // The second tap and the later Close each try to grant again; the offerings may rise by 1 in
    // total.
    m_Game.Run("tap Won/Box\ntap Won/Box\nwait 6");
    BossResultMgr::Instance()->Close();
    EXPECT_EQ(Player().GetResource(ItemId::Offering), offerings + 1);
}

TEST_F(HubTest, TheTowerAndRebirthButtonsOpenOnlyFromTheirGate)
{
    const struct {
        int rebirths, stage;
        std::string button, opens, stone;
    } cases[] = {
        {3, 49, "StageUI/Item7", "Plain/Info rebirth 4.", "UI_Rebirth03"},
        {4, 49, "StageUI/Item7", "TowerInfo", "UI_Rebirth03"},
        {0, 49, "StageUI/Rebirth", "Plain/Info stage 50.", "UI_Rebirth03"},
        {0, 50, "StageUI/Rebirth", "Rebirth/Popup", "UI_Rebirth02"},
    };
    for (const auto& each : cases) {
        Player().SetResurrection(each.rebirths);
        m_Game.Run(Format("stage {0}\nwait 1", each.stage));
        const auto* stone = dynamic_cast<const ui::Sprite*>(playtest::Finger::Look("Rebirth/Stone").widget.Get());
        ASSERT_TRUE(stone);
        EXPECT_EQ(stone->GetSprite(), each.stone) << "at stage " << each.stage;
        m_Game.Run("tap " + each.button + "\nwait 1");
        // An entry that begins with Plain names a notice whose text is read; any other names a
        // window to wait for.
        EXPECT_TRUE(m_Game.Execute((each.opens.starts_with("Plain") ? "reads " : "until ") + each.opens).ok)
            << each.button << " with " << each.rebirths << " rebirths at stage " << each.stage;
        m_Game.Run("tidy");
        // Clears what the case opened, so that the next one does not find an old window.
        PopupMgr::Instance()->ClearPopup();
    }
}

}  // namespace
}  // namespace game
