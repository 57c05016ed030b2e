/*
 * Sends heroes on expeditions and checks who may go, what an early return costs and when a bonus
 * is found. The plain rules are tested alone, without a login; the rest work through the windows
 * with an account whose party is 38, 39, 42 and 43. End times, the clock and the dice are set by
 * hand, so that no test depends on a long wait or on luck.
 */
#include "game/core/ScriptedDice.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/expedition/ExpeditionRules.h"
#include "game/modes/expedition/ExplorationListMgr.h"
#include "game/modes/expedition/ExplorationResultMgr.h"
#include "game/tables/TicketId.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// Both chances are in thousandths of a roll from 0 to 99. The common tier fills the bottom and the
// rare one the top: 300 and 200 give 0 to 29, 30 to 79 and 80 to 99. When they overlap, as 900 and
// 200 do, the rare tier keeps its share and the middle one vanishes.
TEST(ExpeditionRules, ARollFallsIntoItsTier)
{
    struct Case {
        int roll, common, rare, tier;
    };
    for (const Case& each : {Case{29, 300, 200, 0},
                             {30, 300, 200, 1},
                             {79, 300, 200, 1},
                             {80, 300, 200, 2},
                             {79, 900, 200, 0},
                             {80, 900, 200, 2}})
        EXPECT_EQ(RollToTier(each.roll, each.common, each.rare), each.tier) << each.roll << " of " << each.common;
}

TEST(ExpeditionRules, FinishingCostsMoreWithEveryFullFiveMinutes)
{
    // Every five minutes begun cost 15 diamonds, and exactly 300 s already begin the second.
    EXPECT_EQ(CalFinishDiamond(299.9), 15);
    EXPECT_EQ(CalFinishDiamond(300), 30);
}

struct Expeditions : ChallengeFixture {
    static constexpr int Millbrook = 0, Silverbough = 4, Moonrest = 5;

    void SetOff()
    {
        ExplorationListMgr::Instance()->Show(Millbrook);
        Play("give item 1 500\n wait 0.5\n tap Window/Auto\n tap Window/Start");
    }
};

TEST_F(Expeditions, AnAreaListsTheFreeHeroesOfItsKindTheStrongestFirst)
{
    Play("give hero 7\n give hero 44");
    Player().AddHeroGrade(43);
    // Hero 39 is away in Millbrook and so missing from the lists below, while the added grade puts
    // 43 first. Hero 44 fits both areas.
    Player().AddExplorationHero(Millbrook, 39);

    EXPECT_THAT(GetExpeditionCandidates(Silverbough), ElementsAre(44, 3));
    EXPECT_THAT(GetExpeditionCandidates(Moonrest), ElementsAre(43, 38, 42, 44));
}

TEST_F(Expeditions, FinishingEarlyCostsDiamondsAndNeverOverdrawsItsCharges)
{
    SetOff();
    const double before = Diamonds();
    Player().SetChargedItem(TicketId::Expedition, 0, SystemMgr::GetTimestamp());
    // Once the party is out, the button that filled it asks about finishing early. The 60 diamonds
    // match the rule above for 900 to just under 1200 seconds left.
    Play("tap Window/Auto\n tap Window/Ok");

    EXPECT_EQ(GetExpeditionState(Millbrook), ExpeditionState::Finished);
    EXPECT_EQ(Diamonds(), before - 60);
    EXPECT_EQ(Player().GetChargedItem(TicketId::Expedition), 0);
}

TEST_F(Expeditions, AQuestionAnsweredAfterTheHomecomingChangesNothing)
{
    SetOff();
    const double before = Diamonds();
    for (const std::string button : {"Auto", "Start"}) {
        // The question opens with about two seconds to go and is answered after they have passed,
        // so the party is already home when Ok is tapped.
        Player().SetExplorationTime(Millbrook, SystemMgr::GetTimestamp() + 2);
        Play("wait 0.1\n tap Window/" + button + "\n wait 2\n tap Window/Ok");
        EXPECT_EQ(GetExpeditionState(Millbrook), ExpeditionState::Finished) << button;
    }
    EXPECT_EQ(Diamonds(), before);
}

TEST_F(Expeditions, ACertainBonusFollowsTheRewardOnce)
{
    // Four heroes like these bring the chance of a bonus to 100 %, so no dice are needed.
    for (const int hero : {38, 39, 42, 43})
        Player().SetHero(hero, {.lv = 0, .grade = 4, .awaken = 7});
    SetOff();
    // The reward comes first and the bonus after its Ok. The last tap on Reward must open nothing,
    // and the whole sequence counts as one claim.
    Play(R"(clock 1200
            wait 0.1
            tap Window/Reward
            wait 0.5
            reads ExplorationResult/Popup/Window/Ribbon/Title Back home!
            tap Window/Ok
            reads ExplorationResult/Popup/Window/Ribbon/Title Bonus find!
            tap Window/Ok
            tap Window/Reward
            gone ExplorationResult/Popup/Window/Ok 0)");
    EXPECT_EQ(Counted(AchievementType::ExpeditionClaims), 1);
}

TEST_F(Expeditions, TheBonusComesWithARollFromAHundredLessItsChance)
{
    // A bonus needs a roll of at least 100 less the chance: with 13 % that is 87, so 86 misses,
    // and with 100 % even a 0 is enough.
    const struct {
        std::array<OwnedHero, 4> heroes;
        int roll;
        bool bonus;
    } cases[] = {
        {{{{0, 3, 1}, {0, 3, 0}, {0, 2, 0}, {0, 2, 0}}}, 86, false},  // a chance of 13 %
        {{{{0, 3, 1}, {0, 3, 0}, {0, 2, 0}, {0, 2, 0}}}, 87, true},
        {{{{0, 4, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}}}, 0, true},  // 100 %
    };
    constexpr std::array party{38, 39, 42, 43};
    for (const int hero : party)
        Player().AddExplorationHero(Millbrook, hero);
    ExplorationListMgr::Instance()->Show(Millbrook);
    for (const auto& each : cases) {
        for (size_t slot = 0; slot < party.size(); ++slot)
            Player().SetHero(party[slot], each.heroes[slot]);
        ScriptDice({Roll(each.roll, 100)});
        ExplorationListMgr::Instance()->CheckBonus();
        EXPECT_EQ(ExplorationResultMgr::Instance()->IsOpen(), each.bonus) << "a roll of " << each.roll;
        // Closed after each case, or the next one would find the window still open.
        ExplorationResultMgr::Instance()->Close();
    }
}

}  // namespace
}  // namespace game
