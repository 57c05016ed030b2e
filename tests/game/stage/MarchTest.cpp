/*
 * Plays whole battles and follows them from the result through the reload into the next one. The
 * fixture levels up a party, enters the boss scene and waits, first for a result and then for the
 * old battle controller to go away. These two waits have to come in that order, because progress,
 * payment and the chest are checked at different points between them. Two tests stand apart: one
 * counts chest odds without a battle, the other measures the picture at the start of a boss fight.
 */
#include "engine/scene/Camera.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/UnitMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/boss/BossMgr.h"
#include "game/stage/boss/BossResultMgr.h"
#include "game/stage/march/StageMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {
namespace {

struct March : testing::Test {
    void BeginStrong(int stage)
    {
        // The party and its levels come before the stage command, so that the stage is played with
        // them.
        driver.Run("login\n party 1 2 3 4");
        for (const int hero : {1, 2, 3, 4})
            Player().SetHeroLv(hero, 5000);
        driver.Run(fmt::format("stage {}", stage));
    }

    void EnterBoss()
    {
        System().MoveScene(SceneName::Boss);
        driver.Run("until scene:Boss");
    }

    BattleResult AwaitResult()
    {
        // On a timeout this records a failure but goes on and returns Unknown, which the callers'
        // comparison then catches.
        EXPECT_TRUE(rig.RunUntil([] { return Battle().GetResult() != BattleResult::Unknown; }, 90));
        return Battle().GetResult();
    }

    void AwaitReload()
    {
        // The handle turns false once its controller is destroyed. Call this while the finished
        // battle still exists; otherwise it would take the next one and wait for that to end.
        const Handle<BattleController> old = Battle();
        EXPECT_TRUE(rig.RunUntil([&] { return !old; }, 10));
    }

    playtest::Driver driver;
    playtest::Rig& rig = driver.GetRig();
};

TEST_F(March, EveryEpisodeCanBeWalkedAndItsBossReached)
{
    BeginStrong(0);
    for (int episode = 0; episode < Tables().GetEpisodeCnt(); ++episode) {
        SCOPED_TRACE(episode);
        // Counted from zero: with ten stages to an episode, episode 2 would end at stage 29.
        const int last = episode * StagesPerEpisode + StagesPerEpisode - 1;
        driver.Run(fmt::format("stage {}", last - 1));
        // The first lap wins the last stage but one and moves up to the last. The second wins that
        // one too and must stay there.
        for (int lap = 0; lap < 2; ++lap) {
            ASSERT_EQ(AwaitResult(), BattleResult::Success);
            AwaitReload();
            EXPECT_EQ(Player().GetStageFull(), last) << "only the boss opens the next episode";
        }
        EnterBoss();
        ASSERT_EQ(AwaitResult(), BattleResult::Success);
        AwaitReload();
        EXPECT_EQ(Player().GetStageFull(), last + 1);
        EXPECT_FALSE(BossResultMgr::Instance()->IsOpen()) << "there are no chests before a rebirth";
    }
    driver.Run("tidy");
}

TEST_F(March, AWinPaysItsTalliesAndTheNextStageBeginsWhereItEnded)
{
    BeginStrong(3);
    const double gold = Player().GetResource(ItemId::Gold);
    ASSERT_EQ(AwaitResult(), BattleResult::Success);
    const double earned = Battle().GetData(BattleController::Earning::Gold);
    const Vec3 place = Units().GetCameraPosition({});
    EXPECT_GT(earned, 0);
    // At the moment of the win the tally is still unpaid; payment comes by the time the scene has
    // been reloaded. More gold may drop meanwhile, so the later check is for at least the sum.
    EXPECT_LT(Player().GetResource(ItemId::Gold), gold + earned);
    AwaitReload();
    EXPECT_GE(Player().GetResource(ItemId::Gold), gold + earned);
    // Compares the camera across the reload, so the next stage must pick up within 2 units of
    // where the last one stopped.
    EXPECT_LT(glm::distance(Units().GetCameraPosition({}), place), 2);
}

TEST_F(March, ALostStageIsPlayedAgain)
{
    driver.Run("login\n stage 2503");
    ASSERT_EQ(AwaitResult(), BattleResult::Fail);
    // An enemy's level is the stage counted from one, so stage 2503 has level 2504.
    EXPECT_EQ(Units().GetEnemyList(0).GetLV(), 2504);
    EXPECT_EQ(Units().GetEnemyList(0).GetGrade(), 2);
    AwaitReload();
    EXPECT_EQ(Player().GetStageFull(), 2503);
    EXPECT_EQ(Units().GetHeroListCnt(), 1);
}

TEST_F(March, GivingUpLosesTheBossButNotAfterAWin)
{
    BeginStrong(9);
    // Chests are given only after a rebirth, and the last check below needs one.
    Player().SetResurrection(1);
    Prefs().SetBossAuto(true);
    EnterBoss();
    // Given up before there is a result: the stage stays at 9 and the automatic challenge is
    // switched off.
    BossMgr::Instance()->GiveUp();
    AwaitReload();
    EXPECT_EQ(Player().GetStageFull(), 9);
    EXPECT_FALSE(Prefs().GetBossAuto());

    Prefs().SetBossAuto(true);
    EnterBoss();
    ASSERT_EQ(AwaitResult(), BattleResult::Success);
    // Now the win already stands. Giving up at once and again a little later must neither take it
    // back nor count it twice, and the automatic challenge stays on.
    BossMgr::Instance()->GiveUp();
    rig.Run(3);
    BossMgr::Instance()->GiveUp();
    AwaitReload();
    EXPECT_EQ(Player().GetStageFull(), 10);
    EXPECT_EQ(Player().GetAchievementValue(AchievementCategory::Daily, AchievementType::BossWins), 1);
    EXPECT_TRUE(Prefs().GetBossAuto());
    EXPECT_TRUE(BossResultMgr::Instance()->IsOpen());
}

TEST(BossChest, GetsBetterAboveEachBand)
{
    const auto odds = [](int stage) {
        std::map<Chest, int> rolls;
        // Goes through every roll once, so the counts are the exact odds and no chance is
        // involved. Each row adds up to 100.
        for (int roll = 0; roll < ChestRolls; ++roll)
            ++rolls[ChooseChest(stage, roll)];
        return std::array{rolls[Chest::Wooden], rolls[Chest::Silver], rolls[Chest::Golden]};
    };
    using testing::ElementsAre;
    EXPECT_THAT(odds(1000), ElementsAre(95, 4, 1));
    // A band includes its upper end: 1000 still has the lowest odds, and 1001 the next.
    EXPECT_THAT(odds(1001), ElementsAre(65, 32, 3));
    EXPECT_THAT(odds(4000), ElementsAre(65, 32, 3));
    EXPECT_THAT(odds(4001), ElementsAre(50, 45, 5));
    EXPECT_THAT(odds(8000), ElementsAre(50, 45, 5));
    EXPECT_THAT(odds(8001), ElementsAre(40, 35, 25));
}

// When the fight begins the heroes stand where they stopped, each turned to the boss; a hero turned more than 120
// degrees from the camera shows it his back. The picture is 720 px high.
TEST_F(March, TheBossFightBeginsInTheMiddleOfThePictureWithEveryHeroTallAndNoneShowingItsBack)
{
    constexpr float PictureHeight = 720;
    // The least height in pixels that a hero must reach.
    constexpr float TallestHidden = 90;
    constexpr float MostTurned = 120;
    driver.Run("login\n party 1 2 3 4\n stage 9");
    EnterBoss();
    ASSERT_TRUE(rig.RunUntil([] { return Battle().GetState() == GameState::Battle; }, 30));
    rig.RunFrames(1);

    const Camera& camera = BattleCamera().GetMainCamera();
    // Fixed here, so the result does not depend on the size of a window.
    const float aspect = 16.f / 9;
    const auto seen = [&](Vec3 point) {
        const std::optional<Vec2> viewport = camera.WorldToViewport(point, aspect);
        // A point that the camera cannot project fails the test; the zero that follows merely lets
        // it run on.
        EXPECT_TRUE(viewport.has_value());
        return viewport.value_or(Vec2(0));
    };
    const Vec3 eye = camera.GetNode().Position();
    Vec2 middle(0);
    // Four heroes are required because the weights rely on it: four times an eighth plus one half
    // for the boss makes 1.
    ASSERT_EQ(Units().GetHeroListCnt(), 4);
    for (Unit* hero : Units().GetFighting(Side::Hero)) {
        SCOPED_TRACE(hero->GetSlotNum());
        const Vec3 foot = hero->GetNode().Position();
        // The viewport is 2 units high, so a hero that spans 0.25 of it is 0.25 / 2 * 720 = 90
        // pixels tall and just passes.
        const float tall = (seen(foot + AxisY * hero->GetHeight()).y - seen(foot).y) / 2 * PictureHeight;
        EXPECT_GE(tall, TallestHidden);
        EXPECT_LE(playtest::DegreesFromFace(*hero, eye), MostTurned);
        middle += seen(foot) / 8.f;
    }
    const Unit& boss = *Units().GetFighting(Side::Enemy).at(0);
    // The boss is measured at half its height, the heroes at their feet.
    middle += seen(boss.GetNode().Position() + AxisY * (boss.GetHeight() / 2)) / 2.f;
    // The viewport runs from -1 to 1, so the weighted middle must lie in the inner half of the
    // picture both ways.
    EXPECT_LE(std::abs(middle.x), 0.5f);
    EXPECT_LE(std::abs(middle.y), 0.5f);
}

}  // namespace
}  // namespace game
