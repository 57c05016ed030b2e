/*
 * Plays the raid from the lobby and checks its levels, camera, health and the cost of each way
 * out. The tests wait for a phase or for the battle's result, then act on the heroes, the exit or
 * the chests. The win is counted as soon as the chests are offered, but the ticket goes only when
 * one is opened, so losses cost nothing.
 */
#include "engine/scene/Camera.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/UnitMgr.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/raid/RaidMgr.h"
#include "playtest/Sight.h"

namespace game {
namespace {

struct Raid : ChallengeFixture {
    void Enter()
    {
        OpenLobby("Raid");
        Play("tap List/1/Enter\n wait 0.5\n tap List/0/Enter\n until scene:Raid");
    }

    static int Tickets() { return Player().GetChargedItem(TicketId::Raid); }

    // A loss leads back to the list of difficulties with the game running at normal speed. The
    // tickets are compared with their maximum, so none may have been used before.
    void ExpectAFreeLoss()
    {
        Play("until scene:Stage\n expect /timeScale 1\n expect /popups [\"RaidDifficulty\"]\n"
             "reads Ribbon/Title Drowned\n away 5\n login");
        EXPECT_EQ(Tickets(), Tables().GetChargedItemMax(TicketId::Raid));
        EXPECT_EQ(Counted(AchievementType::RaidClears), 0);
    }
};

TEST_F(Raid, TheWavesLeadUpToTheBossesLevel)
{
    Enter();
    // Read after entering, since the choice in the lobby decides which raid this is. A boss of
    // level 50 would give 30, 40 and 50; the second boss adds no entry, as an unchanged level is
    // not repeated.
    const int boss = Tables().GetRaidEntranceLevel(Player().GetPlayRaidIDX());
    EXPECT_EQ(LevelsFought(), (std::vector{boss - 20, boss - 10, boss}));
}

// The camera turns with each leg's heading; on every leg the party walks towards it and shows its faces.
TEST_F(Raid, EveryLegIsWalkedTowardsTheCamera)
{
    constexpr float MostTurned = 45;
    Enter();
    // Listed in the order of play, because PlayUntil only moves forward and would throw for a
    // phase already past.
    for (const int phase : {RaidMgr::WalkIn, RaidMgr::WalkOn, RaidMgr::WalkToFirstBoss, RaidMgr::WalkToSecondBoss}) {
        SCOPED_TRACE(phase);
        PlayUntil([&] { return Battle().GetPhase() == phase; });
        Play("wait 1.5");
        const Vec3 eye = BattleCamera().GetMainCamera().GetNode().Position();
        int walking = 0;
        for (const Unit* hero : Units().GetFighting(Side::Hero)) {
            if (hero->GetState() != Unit::NPCState::Walk)
                continue;
            ++walking;
            EXPECT_LE(playtest::DegreesFromFace(*hero, eye), MostTurned);
        }
        // Without this a leg on which nobody walks would pass with nothing measured.
        EXPECT_GT(walking, 0);
    }
}

TEST_F(Raid, HealthIsRaisedByTheTablesFirstThreeRowsWhicheverRaidIsPlayed)
{
    Enter();
    // The row moves on with each phase, from 0 to 2. The table counts in thousandths, so a value
    // of 500 would mean one and a half times the plain health.
    for (int row = 0; const int phase : {RaidMgr::SecondWave, RaidMgr::WalkToFirstBoss, RaidMgr::WalkToSecondBoss}) {
        // An enemy is waited for as well as the phase, as the list may still be empty when the
        // phase begins.
        PlayUntil([&] { return Battle().GetPhase() == phase && Units().GetEnemyListCnt() > 0; });
        const EnemyMgr& enemy = Units().GetEnemyList(0);
        const double plain = Tables().GetTotalHP(enemy.GetTableID(), enemy.GetLV());
        EXPECT_NEAR(enemy.GetMaxHP(), plain * (1 + Tables().GetRaidHpMultiply(row++) / 1000), 1);
    }
    // Once the second boss stands, the count is back at the waves' row.
    EXPECT_EQ(RaidMgr::Instance()->GetBossNum(), 0);
}

TEST_F(Raid, TheLastTicketGoesWithTheChestAndLeadsBackToTheListOfRaids)
{
    while (Tickets() > 1)
        Player().UseChargedItem(TicketId::Raid);
    Enter();
    Play("until Box0 120\n wait 0.5\n expect /timeScale 0");
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Counted(AchievementType::RaidClears), 1);

    const double points = Counted(AchievementType::BattlePoints);
    // The second tap must bring nothing more: one ticket and ten points for the first chest are
    // all that change.
    Play("tap Box0\n tap Box2");
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Counted(AchievementType::BattlePoints), points + 10);
    // With no ticket left, tapping Enter must open no further window, so the list of raids stays
    // alone on the stack.
    Play("tap Window/Close\n until scene:Stage\n wait 0.5\n tap List/0/Enter\n"
         "expect /popups [\"RaidContent\"]\n away 5\n login");
    EXPECT_EQ(Tickets(), 0);
}

TEST_F(Raid, AWipeCostsNothing)
{
    Enter();
    Wipe();
    Play("until Window/Lost\n gone Box0 0\n wait 0.5\n tap Window/Close");
    ExpectAFreeLoss();
}

TEST_F(Raid, RunningOutOfTimeCostsNothingAndTakesAnOpenQuestionAway)
{
    Enter();
    Dawdle();
    // The question is left unanswered while the clock runs out, and the result must still appear
    // and close.
    Play("tap RaidUI/Exit\n until Window/Lost 181\n reads RaidUI/Clock 0:00\n wait 0.5\n tap Window/Close");
    ExpectAFreeLoss();
}

TEST_F(Raid, GivingUpCostsNothingEvenAsTheResultOfAWipeIsDue)
{
    Enter();
    // The question is opened before the wipe and confirmed 1.75 s after the battle has failed, so
    // that leaving and the result fall close together.
    Play("wait 1\n tap RaidUI/Exit");
    Wipe();
    PlayUntil([] { return Battle().GetResult() == BattleResult::Fail; });
    Play("wait 1.75\n tap Confirm/Popup/Window/Ok");
    ExpectAFreeLoss();
}

// Confirmed after the last boss fell, giving up would leave the scene with the game paused under the chests, and
// take away a prize whose win has already been counted.
TEST_F(Raid, GivingUpOnceTheLastBossHasFallenKeepsTheChests)
{
    Enter();
    PlayUntil([] { return Battle().GetPhase() == RaidMgr::SecondBoss; });
    Play("tap RaidUI/Exit");
    PlayUntil([] { return Battle().GetResult() == BattleResult::Success; });
    // The question dates from the fight with the second boss and is confirmed after the win. The
    // scene has to stay, and opening a chest then costs its one ticket as usual.
    Play("tap Confirm/Popup/Window/Ok\n until Box0 5\n expect /scene \"Raid\"\n tap Box0");
    EXPECT_EQ(Tickets(), Tables().GetChargedItemMax(TicketId::Raid) - 1);
    EXPECT_EQ(Counted(AchievementType::RaidClears), 1);
}

}  // namespace
}  // namespace game
