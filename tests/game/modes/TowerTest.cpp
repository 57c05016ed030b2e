/*
 * Runs tower climbs from the lobby to their end and checks what the player keeps, then cashes in
 * floors with and without doubling. The climb tests enter at a chosen floor, force an outcome, and
 * read the floor back after a new login. The reward tests skip the fight by setting the floor
 * directly, and one of them swaps in its own tower table.
 */
#include "game/core/text/TableFile.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/tower/TowerMgr.h"
#include "game/modes/tower/TowerRules.h"

namespace game {
namespace {

struct Tower : ChallengeFixture {
    // Slot 1 stays empty, so three heroes take the field.
    Tower() { Player().SetParty(PartyKind::Tower, {39, -1, 42, 43}); }

    void Enter(int floor)
    {
        // Setting the floor below and then adding one reaches the floor by climbing, which also
        // records it as reached; ResetFloor does not erase that record.
        Player().SetFloor(floor - 1);
        Player().AddFloor();
        OpenLobby("Tower");
        Play("tap Lobby/Enter\n until scene:Tower");
    }

    void ExpectTheClimbKeptAt(int floor)
    {
        // Logging in again before reading the values shows that the climb was stored, not just
        // held in memory.
        Play("until scene:Stage 70\n reads Plain/Info held out\n away 5\n login");
        EXPECT_EQ(Player().GetFloor(), floor);
        EXPECT_EQ(Player().GetTower(), 1);
    }

    static int FirstFloorPaying(RewardType type)
    {
        // The search goes upwards from floor 1 and ends at the top floor even when no floor pays
        // the type.
        int floor = 1;
        while (Tables().GetTowerRewardType(floor) != type && !IsTopFloor(floor))
            ++floor;
        return floor;
    }
};

TEST_F(Tower, TheTowerPartyClimbsToTheTopAndNoFurther)
{
    const int top = Tables().GetTowerCnt() - 1;
    Play("level 3000");
    // Floors count those already climbed: from top - 1 the party fights enemies of level top,
    // whose grade stands in the zero-based table row top - 1. Winning makes the floor equal top.
    Enter(top - 1);
    PlayUntilFight();
    EXPECT_EQ(Units().GetHeroListCnt(), 3);
    EXPECT_EQ(Units().GetEnemyList(0).GetLV(), top);
    EXPECT_EQ(Units().GetEnemyList(0).GetGrade(), Tables().GetTowerGrade(top - 1));

    Play("until scene:Stage 70\n reads Plain/Info top of the tower\n back");
    EXPECT_EQ(Player().GetFloor(), top);
    EXPECT_GT(Counted(AchievementType::TowerEnemiesKilled), 0);
    OpenLobby("Tower");
    // With nothing left to climb, the lobby's Enter button must leave the player on the stage.
    Play("tap Lobby/Enter\n wait 1\n expect /scene \"Stage\"");
}

TEST_F(Tower, AWipeKeepsTheClimb)
{
    Enter(3);
    Wipe();
    ExpectTheClimbKeptAt(3);
}

TEST_F(Tower, RunningOutOfTimeKeepsTheClimb)
{
    Enter(3);
    Dawdle();
    // The run must still be going after 59 seconds; only then does the helper wait for the return
    // to the stage.
    Play("wait 59\n expect /scene \"Tower\"");
    ExpectTheClimbKeptAt(3);
}

TEST_F(Tower, TheFirstResultStandsWhenTheLastEnemyFallsAfterGivingUp)
{
    Enter(3);
    PlayUntil([] { return TowerMgr::Instance()->GetWaveNum() == 5; });
    // Giving up has to come before the enemies leave, since emptying the last wave first would
    // make the win the first result.
    TowerMgr::Instance()->GiveUp();
    for (Unit* enemy : Units().GetFighting(Side::Enemy))
        Units().Leave(*enemy);
    ExpectTheClimbKeptAt(3);
}

TEST_F(Tower, DoublingDrawsABoxTwiceAndShowsBothDraws)
{
    Player().SetFloor(FirstFloorPaying(RewardType::RewardBox));
    Play("give item 1 100");
    OpenLobby("Tower");
    // Two prize windows are closed one after the other and no third may follow, while the diamonds
    // spent must equal a single doubling price.
    Play(
        "tap ReceiveDouble\n tap Confirm/Popup/Window/Ok\n until Prize 0\n back\n until Prize 0\n back\n gone Prize 0");
    EXPECT_EQ(Counted(AchievementType::DiamondsSpent), Tables().GetEvent_Count(EventCount::TowerDoublingPrice));
}

TEST_F(Tower, DoublingGrantsAHeroTwice)
{
    const int floor = FirstFloorPaying(RewardType::Hero);
    const int hero = Tables().GetTowerRewardID(floor);
    CashInTower(floor, 2);
    EXPECT_TRUE(Player().HasHero(hero));
    EXPECT_GT(Player().GetHeroAwakenItem(hero), 0) << "the second of the same hero comes as shards";
}

TEST_F(Tower, DoublingWithoutTheDiamondsChangesNothing)
{
    // The test means something only while the player is short of the price, so that is checked
    // first.
    ASSERT_LT(Diamonds(), Tables().GetEvent_Count(EventCount::TowerDoublingPrice));
    Player().SetFloor(3);
    OpenLobby("Tower");
    Play("tap ReceiveDouble\n tap Confirm/Popup/Window/Ok\n expect /popups [\"TowerInfo\"]");
    EXPECT_EQ(Player().GetFloor(), 3);
    EXPECT_EQ(Player().GetTower(), 1);
}

TEST_F(Tower, ASpeedFloorReplacesASlowerSpeedExtendsTheSameAndYieldsToAFaster)
{
    // Every floor pays ten minutes of double speed.
    ASSERT_TRUE(Tables().LoadTable({.name = "Tower", .text = "header\n0,0,3,2,600\n1,0,3,2,600\n"}));
    struct Case {
        int bought, times, speed;
        double secondsLeft;
    };
    // Each case starts with 100 seconds of a bought speed. Speed 2 replaces 1 and leaves 600; over
    // an equal 2 it adds up to 100 + 600 = 700, or 100 + 2 * 600 = 1300 when doubled; a bought 3
    // keeps its own 100.
    for (const Case& test : std::initializer_list<Case>{{.bought = 1, .times = 1, .speed = 2, .secondsLeft = 600},
                                                        {.bought = 2, .times = 1, .speed = 2, .secondsLeft = 700},
                                                        {.bought = 2, .times = 2, .speed = 2, .secondsLeft = 1300},
                                                        {.bought = 3, .times = 2, .speed = 3, .secondsLeft = 100}}) {
        const double now = SystemMgr::GetTimestamp();
        // Restart sets the 100 seconds afresh, so time left from the case before does not add up.
        Player().ChangeSpeed(test.bought, 100, SpeedPeriod::Restart);
        Player().SetTower(1);
        CashInTower(1, test.times);
        EXPECT_EQ(Player().GetBoughtPlaySpeed(), test.speed) << "over a bought speed of " << test.bought;
        EXPECT_EQ(Player().GetPlaySpeedTime(), now + test.secondsLeft) << "over a bought speed of " << test.bought;
    }
}

TEST_F(Tower, AStartFloorOpensOnceAClimbHasReachedIt)
{
    // The climb goes from 19 to 20 and is then reset. List/2 is still closed and leaves the floor
    // at 0, while List/1 starts at 20.
    Player().SetFloor(19);
    Player().AddFloor();
    Player().ResetFloor();
    OpenLobby("Tower");
    Play("tap Lobby/Enter\n tap List/2/Enter\n expect /player/Floor 0\n"
         "tap List/1/Enter\n until scene:Tower\n expect /player/Floor 20");
}

}  // namespace
}  // namespace game
