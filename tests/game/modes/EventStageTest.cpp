/*
 * Plays the event stage up to its pouches and checks tickets, prizes, waves and the grade of the
 * enemies. A ticket is spent when a pouch is opened, so a wipe, leaving early or pouches left shut
 * must all leave the tickets full. The tests either play to the battle's result and act on what
 * follows, or watch the battle's state frame by frame.
 */
#include "game/battle/ZoneMap.h"
#include "game/core/PrefsMgr.h"
#include "game/core/ScriptedDice.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/event/EventContentMgr.h"

#include <fmt/core.h>

namespace game {
namespace {

// No menu leads to its lobby, so these open it themselves.
struct EventStage : ChallengeFixture {
    // Kept apart from Enter, because without a ticket the tap must not lead to the scene that
    // Enter waits for.
    void TapEnter()
    {
        EventContentMgr::Instance()->Show();
        Play("wait 0.5\n tidy\n tap List/0/Enter");
    }

    void Enter()
    {
        TapEnter();
        Play("until scene:Event");
    }

    void ExpectTicketsSpent(int spent)
    {
        // The pouches pause the game, so the normal time scale shows that the pause does not
        // follow the player back to the stage.
        Play("until scene:Stage\n expect /timeScale 1\n away 5\n login");
        // Counts down from the maximum, so it holds only for a test that began with every ticket.
        EXPECT_EQ(Player().GetChargedItem(TicketId::EventStage),
                  Tables().GetChargedItemMax(TicketId::EventStage) - spent);
    }
};

TEST_F(EventStage, OnePouchIsOpenedForOneTicket)
{
    Play("give levels 39 7");
    Enter();
    // A single 7 means that all waves came at that level, since a repeated level is noted once.
    EXPECT_EQ(LevelsFought(), std::vector{7});
    // Box0 is tapped after Box1 has been opened; the second pouch must not cost a second ticket.
    Play("until Box1\n wait 0.5\n expect /timeScale 0\n gone Window/Close 0\n"
         "tap Box1\n until Opened/Reward 0\n tap Box0\n tidy\n tap Window/Close");
    ExpectTicketsSpent(1);
}

// The back key leaves the pouches offered, so the way out with them shut is to quit the game.
TEST_F(EventStage, PouchesLeftShutCostNothing)
{
    Enter();
    LevelsFought();
    Play("until Box1\n wait 0.5\n away 5\n login");
    ExpectTicketsSpent(0);
}

TEST_F(EventStage, AWipeCostsNothing)
{
    Enter();
    Wipe();
    Play("until Window/Lost\n wait 0.5\n tap Window/Close");
    ExpectTicketsSpent(0);
}

TEST_F(EventStage, LeavingCostsNothingEvenAsTheResultIsDue)
{
    Enter();
    LevelsFought();
    // The battle already has its result here, and the exit is tapped shortly before the pouches
    // appear.
    Play("wait 1.8\n tap EventUI/Exit");
    ExpectTicketsSpent(0);
}

TEST_F(EventStage, ThePouchGrantsWhatWasDrawnFromTheFairsPrizes)
{
    constexpr int FairPrizes = 18;
    // The list holds one element for each place, and a prize fills as many places as its weight. A
    // first prize of weight 3 would own places 0 to 2, and place 3 would belong to the next.
    const std::vector<RewardGroup> prizes = Tables().GetRewardGroup(FairPrizes);
    // The last place of the first prize, and the first of the second.
    for (const int place : {prizes.front().weight - 1, prizes.front().weight}) {
        const Reward& prize = prizes.at(place);
        ASSERT_EQ(prize.type, RewardType::Item);
        const double before = Player().GetResource(prize.id);
        // Every opened pouch spends a ticket, so each round is given one of its own.
        Player().SetChargedItem(TicketId::EventStage, 1, SystemMgr::GetTimestamp());
        Enter();
        LevelsFought();
        // The heroes stand idle until the pouches are offered, and nothing else draws meanwhile.
        ScriptDice({Roll(place, static_cast<int>(prizes.size()))});
        Play("until Box2\n tap Box2\n until Opened/Reward");
        EXPECT_EQ(Player().GetResource(prize.id), before + prize.count) << "the prize at " << place;
        Play("tap Window/Close\n until scene:Stage");
    }
}

TEST_F(EventStage, FiveWavesAndFourWalksTakeTurnsFromTheSavedZone)
{
    const Cell start{0, 2};
    // Saved before entering, because the battle takes its first zone from here.
    Prefs().SetPosition(start);
    Enter();
    std::vector<GameState> states;
    std::vector<Vec3> waves;
    PlayUntil([&] {
        const GameState state = Battle().GetState();
        // Only changes of state are noted, and idling is left out, so pauses between fights and
        // walks add nothing. The wave's position is taken on the frame its fight is first seen.
        if (state != GameState::Idle && (states.empty() || states.back() != state)) {
            states.push_back(state);
            if (state == GameState::Battle)
                waves.push_back(Units().GetEnemyList(0).GetNode().Position());
        }
        return Battle().GetResult() != BattleResult::Unknown;
    });
    using enum GameState;
    EXPECT_EQ(states, (std::vector{Ready, Battle, Walk, Battle, Walk, Battle, Walk, Battle, Walk, Battle}));
    ASSERT_FALSE(waves.empty());
    const ZoneMap map = ZoneMap::Grid(9.15f);
    EXPECT_LT(glm::distance(waves.front(), map.At(start).centre), 5) << "the first wave comes in the saved zone";

    // The stage goes on from where the walks have left the saved zone.
    const Cell saved = Prefs().GetPosition();
    EXPECT_TRUE(saved.x != start.x || saved.y != start.y);
    Play("tap EventUI/Exit\n until scene:Stage");
    EXPECT_LT(glm::distance(Units().GetHeroMgr(0).GetNode().Position(), map.At(saved).centre), 5);
}

TEST_F(EventStage, EnemiesGainAGradeEveryFourThousandStages)
{
    // The grade is the stage divided by 4000 without the remainder: 3999 still gives 0, 4000 gives
    // 1 and 8000 gives 2.
    for (const auto& [stage, grade] : {std::pair{3999, 0}, {4000, 1}, {8000, 2}}) {
        Play(fmt::format("stage {}", stage));
        Enter();
        PlayUntilFight();
        EXPECT_EQ(Units().GetEnemyList(0).GetGrade(), grade) << "on stage " << stage;
        Play("tap EventUI/Exit\n until scene:Stage");
    }
}

TEST_F(EventStage, WithoutATicketTheButtonOnlyTellsTheWait)
{
    while (Player().GetChargedItem(TicketId::EventStage) > 0)
        Player().UseChargedItem(TicketId::EventStage);
    TapEnter();
    // The wait runs from the moment the tickets are used up, so it has already dropped to 59
    // minutes when it is read.
    Play("wait 1\n expect /scene \"Stage\"\n reads List/0/Enter 59m");
}

}  // namespace
}  // namespace game
