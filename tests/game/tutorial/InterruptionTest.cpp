/*
 * Breaks into the tutorial scripts by a kill, a restart, spent gold, the back key, a slow reply or
 * a wiped team, and checks that play goes on from there. Reach brings a driver to a script, and a
 * command such as "tutorial Fairy 3" follows it as far as that step. The tests then disturb the
 * game and read the script's recorded step, the open popups or the player's gold.
 */
#include "engine/base/TemporaryFolder.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/UnitMgr.h"
#include "game/core/ItemId.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tutorial/Lessons.h"
#include "playtest/GameState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace game::test {

namespace {

using playtest::Driver;
using playtest::Finger;

// Follows whatever script starts over, and whatever that leads to.
void ExpectFreePlay(Driver& driver)
{
    // Finishing one script may start another, hence the second round after a pause; then no
    // overlay may remain and time must run.
    driver.Run("tutorial\nwait 1\ntutorial\nexpect /timeScale > 0\ngone Tutorial/Dimmer 0\nexpect /restarts 0");
}

class Killed : public testing::TestWithParam<int> {};

TEST_P(Killed, AtEachStepTheNextLaunchReachesFreePlay)
{
    const auto script = static_cast<Script>(GetParam());
    // Holds the saved game from just before the script. It is played once and copied for each
    // step, so that no launch starts from what another one left.
    const TemporaryFolder start;
    {
        Driver driver({.dataFolder = start.Path()});
        Reach(driver, script);
        driver.Run("drain");
    }

    const ScriptPlan& plan = PlanOf(script);
    for (int count = 0; count < plan.Length(); ++count) {
        const auto [step, pressed] = plan.StepAt(count);
        // Only steps that wait for a tap are tried. Of one that takes several presses, only the
        // first and last are: with 5 presses, pressed 0 and 4 run while 1 to 3 are skipped.
        if (!LastsUntilTapped(step) || (pressed > 0 && pressed < step.presses - 1))
            continue;
        SCOPED_TRACE(FollowTo(script, count));
        const TemporaryFolder copy;
        std::filesystem::copy(start.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        Driver driver({.dataFolder = copy.Path()});
        driver.Run("login tutorial\n" + FollowTo(script, count) + "\ndrain\nkill\nlogin tutorial");
        ExpectFreePlay(driver);
        EXPECT_TRUE(Player().CheckTuto(KeyOf(script)));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Killed, testing::Range(0, static_cast<int>(ScriptKeys.size())),
                         [](const auto& script) { return std::string(ScriptKeys[script.param]); });

TEST(Tutorial, IsCutShortWhenTheGoldIsSpentAndStillPaysForTheNextScript)
{
    Driver driver;
    Reach(driver, Script::Fairy);
    driver.Run("tutorial Fairy 3");
    // Leaves exactly nothing, so the 200000 found at the end is the script's pay alone.
    Player().UseResource(ItemId::Gold, Player().GetResource(ItemId::Gold));
    driver.Run("until Message/Popup/Window/Ok 3\ntap Message/Popup/Window/Ok\nexpect /tutorial \"Party\"");
    EXPECT_EQ(Player().GetFairyLv(), 0);
    EXPECT_EQ(Player().GetResource(ItemId::Gold), 200000);
}

// The script does not know who calls: a screen that calls during a step that waits for a tap moves it on too.
TEST(Tutorial, WhicheverCallComesNextShowsTheNextStep)
{
    Driver driver;
    Reach(driver, Script::Fairy);
    driver.Run("tutorial Fairy 2");
    // Names another script than the one running, yet Fairy moves from step 2 to 3.
    Guide::Get().Advance(Script::Party);
    EXPECT_EQ(Player().GetTuto(KeyOf(Script::Fairy)), 3);

    HeroAndFairyMgr::Instance()->SetScreen();
    driver.Run("wait 0.5");
    EXPECT_EQ(Player().GetTuto(KeyOf(Script::Fairy)), 4);
    EXPECT_TRUE(Finger::CanTap("FairyLvUp"));
}

// The overlay is not on the back key's stack, so the key does what it would do without it.
TEST(Tutorial, TheBackKeyGoesPastTheOverlay)
{
    Driver driver;
    Reach(driver, Script::Fairy);
    driver.Run("back\nexpect /popups [\"Quit\"]\nback\nexpect /popups []\nuntil Tutorial/Dimmer 0");
    EXPECT_EQ(Player().GetTuto(KeyOf(Script::Fairy)), 1);

    // The panel that the script leads through ignores the key, as it always does.
    driver.Run("tutorial Fairy 3\nback\nwait 3\nexpect /popups [\"HeroAndFairy\"]");
    EXPECT_EQ(Player().GetTuto(KeyOf(Script::Fairy)), 4);
    EXPECT_TRUE(Finger::CanTap("FairyLvUp"));

    // The party editor closes on it; with nothing left to press, the script lets go and still pays.
    driver.Run(
        "tutorial Fairy\ntutorial Party 5\nback\nexpect /popups []\nuntil Prize/Info 4\nreads Prize/Info these 5");
}

TEST(Tutorial, ARestartClosesTheOverlayAndPutsTheControlBack)
{
    Driver driver;
    Reach(driver, Script::Fairy);
    driver.Run("tutorial Fairy 3\nspoil cut 1\ntap FairyLvUp\nuntil scene:Title\ngone Tutorial/Dimmer 0");
    // After the new login the script starts over, and at step 2 the button must not yet be within
    // reach, as it was at step 3 before the restart.
    driver.Run("login tutorial\ntutorial Fairy 0\ngone FairyLvUp 0\ntutorial Fairy 2");
    EXPECT_FALSE(Finger::CanTap("FairyLvUp"));
}

TEST(Tutorial, FindsItsControlAgainAfterTheSceneIsRebuilt)
{
    Driver driver;
    Reach(driver, Script::Attendance);
    // The command "stage 0" rebuilds the scene between steps 1 and 2, and step 2 can be reached
    // only if its control is found in the new one.
    driver.Run("tutorial Attendance 1\nstage 0\nwait 4\nexpect /tutorial \"Attendance\"\ntutorial Attendance 2");
}

TEST(Tutorial, GoesOnWhenAnotherMessageReplacesItsGift)
{
    Driver driver;
    Reach(driver, Script::BossClear);
    const double gold = Player().GetResource(ItemId::Gold);
    // Takes the place of the message about the gift; the 20 million and the next script must come
    // all the same.
    ShowMessage("Something else");
    driver.Run("tap Message/Popup/Window/Ok\nexpect /tutorial \"Gacha\"");
    EXPECT_EQ(Player().GetResource(ItemId::Gold), gold + 20e6);
}

TEST(Tutorial, AWipeDuringTheFirstSummonLeavesItsRevealToTheEnd)
{
    Driver driver;
    Reach(driver, Script::Gacha);
    driver.Run("tutorial Gacha\nuntil Summon 10");
    playtest::Rig& rig = driver.GetRig();
    // The handle turns false once this controller is destroyed, which is how hasBegun tells the
    // new run of the stage from the old.
    const Handle<BattleController> stage = Battle();
    const auto isFighting = [] { return Battle().GetState() == GameState::Battle && Units().GetHeroListCnt() > 0; };
    ASSERT_TRUE(rig.RunUntil(isFighting, 1));
    for (Unit* hero : Units().GetFighting(Side::Hero)) {
        DamageParam blow(-1, -1, DamageSource::Normal);
        blow.hitRate = std::numeric_limits<double>::max();
        blow.SetDamage(std::numeric_limits<double>::max(), false, 1);
        hero->SetDamage(blow);
    }
    const auto hasBegun = [&] {
        return !stage && BattleController::Instance() && Battle().GetState() != GameState::Idle;
    };
    ASSERT_TRUE(rig.RunUntil(hasBegun, 4)) << "the same stage, once more";

    driver.Run("until Gacha 0\nexpect /tutorial \"\"\nuntil Gacha/Ok 10\ntap Gacha/Ok\nexpect /tutorial \"GachaB\"");
    ExpectFreePlay(driver);
    EXPECT_TRUE(Player().CheckTuto(KeyOf(Script::GachaB)));
}

TEST(Tutorial, AsksForTheFreeDrawOnceAndWaitsForASlowReply)
{
    Driver driver;
    Reach(driver, Script::Gacha);
    // Settles earlier requests before the delay is set, so that the draw is the one held back for
    // 5 seconds.
    driver.Run("tutorial Gacha 3\nwait 1\ndrain\ndelay 5");
    int replies = 0;
    Network().gachaDrawn.connect([&](const auto&) { ++replies; });
    const Vec2 buy = Finger::Reach("0/Buy");
    for (int press = 0; press < 10; ++press)
        driver.GetFinger().TapAt(buy);
    // The first 3 seconds are less than the delay, so the script must still be waiting; the 8
    // later on leave time for a second reply, which must not come.
    driver.Run("wait 3\nexpect /tutorial \"Gacha\"\ndelay 0\nwait 8\ndrain");
    EXPECT_EQ(replies, 1);
}

TEST(Tutorial, SkippingAScriptDoesNotCutOffAnother)
{
    Driver driver;
    Reach(driver, Script::Attendance);
    // ResurrectionB is recorded though it is not running, and the record must outlive the kill;
    // Attendance keeps its place and the stopped time.
    Guide::Get().Skip(Script::ResurrectionB);
    driver.Run(
        "expect /tutorial \"Attendance\"\nexpect /timeScale 0\ntutorial Attendance 2\ndrain\nkill\nlogin tutorial");
    EXPECT_TRUE(Player().CheckTuto("ResurrectionB"));
}

TEST(Tutorial, ClosesWhenTheChainedScriptIsFinishedAlready)
{
    Driver driver;
    Reach(driver, Script::Attendance);
    // Attendance leads on to Fairy; with that recorded beforehand there is nothing to chain to,
    // and the overlay has to go.
    Player().AddTuto("Fairy", 0);
    driver.Run("tutorial Attendance\ngone Tutorial/Dimmer 0\nexpect /timeScale 1");
}

TEST(Tutorial, TheSkillsLessonIsRecordedUnseenByWhoeverHasTheSkill)
{
    for (const int level : {0, 1}) {
        Driver driver;
        // Marks the first-run popup as seen, so that it does not hold up the stage.
        Prefs().SetInfo(true);
        // Connected before the login, so that ResurrectionB is the first script not yet done.
        Network().loggedIn.connect([] {
            for (int number = 0; number < static_cast<int>(Script::ResurrectionB); ++number)
                Player().AddTuto(KeyOf(static_cast<Script>(number)), 0);
        });
        driver.Run("login tutorial");
        // At level 0 the lesson runs; at level 1 it is passed over without pay, and Achieve comes
        // next.
        Player().SetPlayerSkillEnchant(PlayerMgr::GetPlayerSkillIDX(6), level);
        const double gold = Player().GetResource(ItemId::Gold);
        driver.Run("give rebirths 1\nstage 0\nwait 2");

        EXPECT_EQ(playtest::RunningTutorial(), level == 0 ? "ResurrectionB" : "Achieve")
            << "seventh skill at level " << level;
        EXPECT_EQ(Player().GetResource(ItemId::Gold), gold) << "a lesson unseen earns nothing";
    }
}

TEST(Tutorial, TheLevelStepLandsOnTenWhileTheOverlayShows)
{
    Driver driver;
    Reach(driver, Script::LvUp);
    ASSERT_TRUE(Guide::Get().IsOverlayUp());
    // Each start lands on 10, even 10 itself, so the step cannot move on while the overlay is up.
    for (const int stored : {1, 10, 100, 7}) {
        Prefs().SetUp(stored);
        HeroAndFairyMgr::Instance()->Click_Up();
        EXPECT_EQ(Prefs().GetUp(), 10) << "from " << stored;
    }
}

}  // namespace

}  // namespace game::test
