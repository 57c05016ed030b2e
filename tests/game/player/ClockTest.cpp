/*
 * Moves time forward and checks what the player's regular update makes of it: ticket refills,
 * bought speeds, play hours, expeditions, and dungeon entries and results. Most tests store a
 * timestamp relative to the current one, let time pass with Run or Skip, and read the result
 * afterwards. Scene changes matter too, since the time scale and waiting results depend on the
 * scene entered.
 */
#include "game/server/AccountTest.h"
#include "text/common.h"

namespace game {

using Clock = AccountTest;

TEST_F(Clock, ColosseumTicketsComeOneByOneAndKeepTheTimeLeftOver)
{
    constexpr int Row = TicketId::Colosseum;
    const double period = Tables().GetChargedItemTime(Row);
    const double start = SystemMgr::GetTimestamp();
    // Two and a half periods of waiting add two tickets to the two held, and the clock moves on by
    // whole periods only, so half a period still counts towards the next.
    Player().SetChargedItem(Row, 2, start - 2.5 * period);
    Run(0.1);
    EXPECT_EQ(Player().GetChargedItem(Row), 4);
    EXPECT_NEAR(Player().GetChargedTime(Row), start - period / 2, 0.2);

    Skip(100 * period);
    EXPECT_EQ(Player().GetChargedItem(Row), Tables().GetChargedItemMax(Row));

    // Time spent with a full row earns nothing: the clock starts when the first ticket is taken,
    // and taking a second does not restart it.
    Skip(100);
    const double firstTaken = SystemMgr::GetTimestamp();
    Player().UseChargedItem(Row);
    Skip(100);
    Player().UseChargedItem(Row);
    EXPECT_EQ(Player().GetChargedTime(Row), firstTaken);
}

TEST_F(Clock, OtherTicketsRefillAtOnceButOnlyWhenNoneIsLeft)
{
    constexpr int Row = TicketId::OpponentRefresh;
    Player().SetChargedItem(Row, 1, SystemMgr::GetTimestamp());
    // Two periods pass without a refill because one ticket is still held; using it fills the row
    // to its maximum on the next update.
    Skip(2 * Tables().GetChargedItemTime(Row));
    EXPECT_EQ(Player().GetChargedItem(Row), 1);
    Player().UseChargedItem(Row);
    Run(0.1);
    EXPECT_EQ(Player().GetChargedItem(Row), Tables().GetChargedItemMax(Row));
}

TEST_F(Clock, ASpeedRewardReplacesALowerExtendsAnEqualAndYieldsToAHigherOne)
{
    const double now = SystemMgr::GetTimestamp();
    Player().GrantSpeed(2, 600);
    Player().GrantSpeed(2, 3600);
    // Equal speeds add their times, 600 + 3600 = 4200. The faster speed then replaces all of that
    // with its own 60 seconds, and the slower one granted after it changes nothing.
    EXPECT_EQ(Player().GetPlaySpeedTime(), now + 4200);
    Player().GrantSpeed(3, 60);
    Player().GrantSpeed(2, 3600);
    EXPECT_EQ(Player().GetBoughtPlaySpeed(), 3);
    EXPECT_EQ(Player().GetPlaySpeedTime(), now + 60);
}

TEST_F(Clock, TheTimeScaleFollowsTheSceneAndASpeedRunsOutOnlyOnTheRoad)
{
    Player().GrantSpeed(3, 60);
    // Stage has to come last: each scene lasts 100 seconds, longer than the 60 granted, yet the
    // speed survives until the stage lets it run out.
    for (const auto& [scene, scale] : {std::pair{SceneName::Temple, 1.0F},
                                       {SceneName::Dungeon, 3.0F},
                                       {SceneName::Colosseum, 1.5F},
                                       {SceneName::Tower, 3.0F},
                                       {SceneName::Stage, 1.0F}}) {
        Enter(scene);
        Skip(100);
        EXPECT_EQ(Time().Scale(), scale);
    }
    EXPECT_EQ(Player().GetBoughtPlaySpeed(), 1);

    // A scale of 0 is a pause, which the update must not overwrite with the scene's scale.
    Time().SetScale(0);
    Run(0.1);
    EXPECT_EQ(Time().Scale(), 0);
}

TEST_F(Clock, AnHourOfPlayCountsOnce)
{
    const auto hours = [] {
        return Player().GetAchievementValue(AchievementCategory::Daily, AchievementType::PlayHours);
    };
    Skip(3500);
    EXPECT_EQ(hours(), 0);
    // The hour is full at its very last second.
    Skip(3600 - Time().RealNow());
    ASSERT_EQ(Time().RealNow(), 3600);
    EXPECT_EQ(hours(), 1);
    // This brings the total to 7600 seconds, past a second full hour, and the daily count still
    // stays at 1.
    Skip(4000);
    EXPECT_EQ(hours(), 1);
}

TEST_F(Clock, TheExpeditionBadgeShowsAnOpenOrAFinishedArea)
{
    EXPECT_FALSE(Player().GetExplorationCheck());
    Player().SetStage(Tables().GetExplorationStage(0));
    Run(0.1);
    EXPECT_TRUE(Player().GetExplorationCheck());
    // An expedition under way hides the badge until its end time, 50 seconds ahead, has passed.
    Player().SetExplorationTime(0, SystemMgr::GetTimestamp() + 50);
    Run(0.1);
    EXPECT_FALSE(Player().GetExplorationCheck());
    Skip(51);
    EXPECT_TRUE(Player().GetExplorationCheck());
}

TEST_F(Clock, AClosedDungeonTakesABoughtEntryAndNoFreeOne)
{
    int closed = 0;
    while (PlayerMgr::GetDungeonEnableEntrance(closed))
        ++closed;
    ASSERT_LT(closed, Tables().GetDungeonCount());

    EXPECT_FALSE(Player().UserDungeon(closed));
    // The bought entry admits the player once and leaves the free entries at their maximum; only
    // the visit to dungeon 0 uses one of those.
    Player().AddDungeonE(Tables().GetDungeonContentType(closed));
    EXPECT_TRUE(Player().UserDungeon(closed));
    EXPECT_FALSE(Player().UserDungeon(closed));
    EXPECT_EQ(Player().GetDungeon(), PlayerMgr::GetMaxDungeon());
    EXPECT_TRUE(Player().UserDungeon(0));
    EXPECT_EQ(Player().GetDungeon(), PlayerMgr::GetMaxDungeon() - 1);
}

TEST_F(Clock, TheLatestDungeonResultWaitsForTheStage)
{
    Enter(SceneName::Dungeon);
    Player().SetPlayDungeon(0);
    // The second result replaces the first and stays hidden while the dungeon scene lasts.
    // Entering the stage shows it and resets the played dungeon to -1.
    Player().ShowDungeonResult(DungeonOutcome::Won);
    Player().ShowDungeonResult(DungeonOutcome::Lost);
    Run(1);
    EXPECT_FALSE(Shows(Text::DungeonFailed));
    Enter(SceneName::Stage);
    EXPECT_TRUE(Shows(Text::DungeonFailed));
    EXPECT_EQ(Player().GetPlayDungeon(), -1);
}

}  // namespace game
