/*
 * Fights in the dungeon and checks what each way out does to entries, rewards and counts. Battles
 * are entered directly by row, past the lobby; only the sweep and the bought entry go through its
 * windows. A win uses one of the three entries, while a wipe, a timeout or giving up uses none.
 */
#include "game/modes/ChallengeFixture.h"
#include "game/modes/dungeon/DungeonMgr.h"
#include "game/modes/dungeon/DungeonRules.h"

namespace game {
namespace {

constexpr int Easy = 0, Normal = 1, Hard = 2;  // rows of the dungeon that is open every day

struct Dungeon : ChallengeFixture {
    void Enter(int row)
    {
        // Set before the move, which names the scene but not the row to be played.
        Player().SetPlayDungeon(row);
        System().MoveScene(SceneName::Dungeon);
        Play("until scene:Dungeon");
    }

    void ExpectAFreeLoss()
    {
        // The limit of 200 seconds leaves room for the battle's clock to run out. The new login
        // then shows that neither entry nor clear was changed behind the message.
        Play("until scene:Stage 200\n until Plain/Info\n reads Plain/Info better of you\n away 5\n login");
        EXPECT_EQ(Player().GetDungeon(), 3);
        EXPECT_FALSE(IsDungeonCleared(Easy));
        EXPECT_EQ(Counted(AchievementType::DungeonClears), 0);
    }
};

TEST_F(Dungeon, EachRoundIsHarderAndBringsTheFallenBack)
{
    Enter(Hard);
    PlayUntilFight();
    // One hero falls in the first round, so the full party counted at the end proves that the
    // fallen came back.
    Units().GetHeroList(0).ForceDie();
    const int first = Tables().GetDungeonAddedEnemyLv(Hard);
    // A level is noted only when it changes, so each round appears once, five levels above the one
    // before.
    EXPECT_EQ(LevelsFought(), (std::vector{first, first + 5, first + 10}));
    EXPECT_EQ(Battle().GetResult(), BattleResult::Success);
    EXPECT_EQ(Units().GetHeroListCnt(), PartySize);
    EXPECT_EQ(Units().GetHeroList(0).GetLV(), Player().GetLv());
    EXPECT_TRUE(IsDungeonCleared(Hard));
    EXPECT_FALSE(IsDungeonCleared(Normal));
}

TEST_F(Dungeon, AWipeCostsNothing)
{
    Enter(Easy);
    Wipe();
    ExpectAFreeLoss();
}

TEST_F(Dungeon, RunningOutOfTimeCostsNothing)
{
    Enter(Easy);
    Dawdle();
    // Still being in the dungeon after 179 idle seconds shows that the clock, not the idling, ends
    // the battle.
    Play("wait 179\n expect /scene \"Dungeon\"");
    ExpectAFreeLoss();
}

TEST_F(Dungeon, GivingUpCostsNothing)
{
    Enter(Easy);
    Play("wait 2\n tap DungeonUI/Exit\n tap Confirm/Popup/Window/Ok");
    ExpectAFreeLoss();
}

TEST_F(Dungeon, ALastBlowAfterGivingUpStillWinsOnce)
{
    constexpr int SecondFight = 5;
    Enter(Easy);
    PlayUntil([] { return Battle().GetPhase() == SecondFight; });
    // No frame is played between giving up and the check of the phase, so the win is judged while
    // the way out is already under way. One prize may appear, and nothing after it.
    DungeonMgr::Instance()->GiveUp();
    Battle().CheckPhase();
    Play("until scene:Stage\n until Prize/Info\n back\n wait 3\n expect /popups []");
    EXPECT_EQ(Player().GetDungeon(), 2);
}

TEST_F(Dungeon, AWinWithNoEntryIsCountedButPicturesNoReward)
{
    Player().SetDungeon(0);
    const double points = Counted(AchievementType::BattlePoints);
    Enter(Easy);
    const double before = Diamonds();
    Play("until scene:Stage 120\n until Plain/Info\n reads Plain/Info cleared");
    // Without an entry the win still adds one clear and 100 battle points, but it brings no
    // diamonds and does not mark the row as cleared.
    EXPECT_EQ(Diamonds(), before);
    EXPECT_FALSE(IsDungeonCleared(Easy));
    EXPECT_EQ(Counted(AchievementType::DungeonClears), 1);
    EXPECT_EQ(Counted(AchievementType::BattlePoints), points + 100);
}

TEST_F(Dungeon, ASweepWithNoEntryCountsNothing)
{
    ASSERT_TRUE(PayDungeonClear(Easy));
    OpenLobby("Dungeon");
    Play("tap List/0/Enter\n wait 0.5");
    // The entries go only once the list is open, so the sweep button is still there to be tapped
    // and the refusal has to come from the confirmation.
    Player().SetDungeon(0);
    const double before = Diamonds();
    Play("tap 0/Sweep\n tap Confirm/Popup/Window/Ok\n reads Plain/Info cannot afford");
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(Counted(AchievementType::DungeonClears), 0);
}

TEST_F(Dungeon, OnAShutDayOneEntryCanBeBoughtAndTheSharedOnesAreKept)
{
    constexpr int Wednesday = 3, Forge = 2;
    System().SetServerWeek(Wednesday);
    Play("give item 1 100");
    const double before = Diamonds();
    OpenLobby("Dungeon");
    Play("until 1/Enter 0\n reads 2/Buy/Extra 1/1\n tap 2/Buy\n tap Confirm/Popup/Window/Ok\n wait 0.5");
    EXPECT_EQ(Diamonds(), before - Tables().GetEvent_Count(EventCount::DungeonEntryPrice));

    // The purchase has put an enter button on Forge's row. After the clear the buy button is back
    // with 0/1, and the three shared entries are untouched.
    Play("back\n wait 0.5\n until List/2/Enter 0");
    ASSERT_TRUE(PayDungeonClear(Tables().GetDungeonIDX(Forge, 0)));
    Play("back\n wait 0.5\n tap Window/Dungeon\n wait 0.5\n reads 2/Buy/Extra 0/1");
    EXPECT_EQ(Player().GetDungeon(), 3);
}

}  // namespace
}  // namespace game
