#include "game/modes/ChallengeFixture.h"
#include "game/modes/event/EventContentMgr.h"

namespace game {
namespace {

// No menu leads to its lobby, so these open it themselves.
struct EventStage : ChallengeFixture {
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
        Play("until scene:Stage\n expect /timeScale 1\n away 5\n login");
        EXPECT_EQ(Player().GetChargedItem(TicketId::EventStage),
                  Tables().GetChargedItemMax(TicketId::EventStage) - spent);
    }
};

TEST_F(EventStage, OnePouchIsOpenedForOneTicket)
{
    Play("give levels 39 7");
    Enter();
    EXPECT_EQ(LevelsFought(), std::vector{7});
    Play("until Box1\n wait 0.5\n expect /timeScale 0\n gone Window/Close 0\n"
         "tap Box1\n until Opened/Reward 0\n tap Box0\n tidy\n tap Window/Close");
    ExpectTicketsSpent(1);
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
    Play("wait 1.8\n tap EventUI/Exit");
    ExpectTicketsSpent(0);
}

TEST_F(EventStage, WithoutATicketTheButtonOnlyTellsTheWait)
{
    while (Player().GetChargedItem(TicketId::EventStage) > 0)
        Player().UseChargedItem(TicketId::EventStage);
    TapEnter();
    Play("wait 1\n expect /scene \"Stage\"\n reads List/0/Enter 59m");
}

}  // namespace
}  // namespace game
