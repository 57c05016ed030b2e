/*
 * Plays a raid, an event stage and a colosseum battle to their results and presses the back key
 * over each. One parameterised test serves all three: the case's enter function leads from the
 * stage into the battle, shown tells when the result is open, and the popup stack reveals what the
 * key did.
 */
#include "game/core/PopupMgr.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/colosseum/ColosseumResultMgr.h"
#include "game/modes/event/EventContentMgr.h"
#include "game/modes/event/EventResultMgr.h"
#include "game/modes/raid/RaidResultMgr.h"
#include "game/server/NetworkMgr.h"

#include <algorithm>

namespace game {
namespace {

struct ResultCase {
    std::string name;
    // Its name on the back key's stack.
    std::string popup;
    // Set for results that pause the game and offer no close button until a chest is opened.
    bool chests = false;
    std::function<void(ChallengeFixture&)> enter;
    // PlayUntil asks this before every frame it plays, so it should only look and change nothing.
    std::function<bool()> shown;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw bytes.
void PrintTo(const ResultCase& result, std::ostream* out)
{
    *out << result.name;
}

void EnterRaid(ChallengeFixture& game)
{
    game.OpenLobby("Raid");
    game.Play("tap List/1/Enter\n wait 0.5\n tap List/0/Enter\n until scene:Raid");
}

// No menu leads to the event stage's list, so it is opened here.
void EnterEventStage(ChallengeFixture& game)
{
    EventContentMgr::Instance()->Show();
    game.Play("wait 0.5\n tidy\n tap List/0/Enter\n until scene:Event");
}

void EnterColosseum(ChallengeFixture& game)
{
    Player().SetParty(PartyKind::Colosseum, {38, 39, 42, 43});
    Network().UpdateColosseum();
    game.Play("give rebirths 5\n tap Menu/Arena\n until Window/Enter\n wait 0.5\n tap Window/Enter\n wait 1\n"
              "tap List/0/Offer/Challenge\n until scene:Colosseum");
}

struct BattleResults : ChallengeFixture, testing::WithParamInterface<ResultCase> {
    static std::vector<std::string> Stacked() { return PopupMgr::Instance()->GetPopupNames(); }

    static bool Stacks(const std::string& name) { return std::ranges::count(Stacked(), name) > 0; }
};

// Over a battle's result the back key acts on the result: it never offers to quit over it, and it never takes the
// player away from a chest that is still theirs to open.
TEST_P(BattleResults, TheBackKeyKeepsAShutChestAndNeverAsksToQuit)
{
    const ResultCase& result = GetParam();
    result.enter(*this);
    PlayUntil(result.shown);
    Play("wait 0.5\n back\n wait 0.5");
    // The whole stack is compared, so a quit question on top fails just as a closed result does.
    EXPECT_EQ(Stacked(), std::vector{result.popup}) << "the back key over a fresh result";

    if (result.chests) {
        // The close button must be absent at first and appear once Box1 is tapped; only then may
        // the back key close the result.
        Play("expect /timeScale 0\n gone Window/Close 0\n tap Box1\n until Window/Close 0\n back");
        EXPECT_FALSE(Stacks(result.popup)) << "the back key once a chest is open";
        EXPECT_FALSE(Stacks("Quit"));
    }
    // The colosseum has no chest to open, so it must get here with no key beyond the first.
    Play("until scene:Stage 5");
    EXPECT_FALSE(Stacks("Quit"));
}

// The empty first argument leaves the test names without a prefix, and the last one ends them with
// the case's name, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, BattleResults,
                         testing::Values(ResultCase{"Raid", "RaidResult", true, EnterRaid,
                                                    [] { return RaidResultMgr::Instance()->IsOpen(); }},
                                         ResultCase{"EventStage", "EventResult", true, EnterEventStage,
                                                    [] { return EventResultMgr::Instance()->IsOpen(); }},
                                         ResultCase{"Colosseum", "ColosseumResult", false, EnterColosseum,
                                                    [] { return ColosseumResultMgr::Instance()->IsOpen(); }}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
