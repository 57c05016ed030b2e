/*
 * Fights other accounts' stored parties in the arena and checks the tickets, score and record that
 * remain. A typical test opens the list of opponents, challenges a row and forces the ending by
 * killing the heroes, stopping the fight or striking the enemies. The rest cover a battle without
 * an opponent, answers that arrive late and the texts of the lobby.
 */
#include "game/battle/DamageParam.h"
#include "game/battle/UnitMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/colosseum/OpponentMgr.h"
#include "game/modes/colosseum/Standing.h"
#include "game/player/Talents.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/TicketId.h"

namespace game {
namespace {

struct Colosseum : ChallengeFixture {
    // The base constructor has logged in by now, so there is a player to set the party on.
    Colosseum() { Enlist({38, 39, 42, 43}); }

    void Enlist(const HeroSlots& party)
    {
        Player().SetParty(PartyKind::Colosseum, party);
        // Sent after the party is set: this is the party that another account later meets as its
        // opponent.
        Network().UpdateColosseum();
        Play("give rebirths 5");
    }

    void OpenList() { Play("tap Menu/Arena\n until Window/Enter\n wait 0.5\n tap Window/Enter\n wait 1"); }

    void Challenge(int row) { Play("tap List/" + std::to_string(row) + "/Offer/Challenge\n until scene:Colosseum"); }

    // Holds after exactly one battle of the account that is logged in, and that battle lost: one
    // of five tickets is gone and one battle counted. The new login comes before the checks, so a
    // loss that lasted only for the session would fail.
    void ExpectLostForGood()
    {
        Play("until ColosseumResult/Lose 10\n until scene:Stage 10\n until Window/Enter 5\n away 1\n login");
        EXPECT_EQ(Player().GetColosseumCnt(), 1);
        EXPECT_EQ(Player().GetColosseumWin(), 0);
        EXPECT_EQ(Player().GetColosseumScore(), 0);
        EXPECT_EQ(Tickets(), 4);
    }

    static int Tickets() { return Player().GetChargedItem(TicketId::Colosseum); }
};

TEST_F(Colosseum, AWipeSpendsTheTicketAndScoresNothing)
{
    OpenList();
    Challenge(0);
    Wipe();
    ExpectLostForGood();
}

TEST_F(Colosseum, AWinJustAfterTheTimeIsUpDoesNotCount)
{
    OpenList();
    Challenge(0);
    PlayUntilFight();
    // Stopping the fight keeps both sides from winning, which leaves the result to the clock.
    Battle().SetState(GameState::Idle);
    PlayUntil([] { return Battle().GetResult() != BattleResult::Unknown; });
    Play("wait 0.1\n reads ColosseumUI/Clock 0:00");

    ASSERT_EQ(Units().GetEnemyListCnt(), 0) << "the heroes fought on, with nobody counting their win";
    // The enemy list is empty, so a resumed battle looks like a win. The loss already given must
    // stand.
    Battle().SetState(GameState::Battle);
    ExpectLostForGood();
}

TEST_F(Colosseum, ABattleWithNoOpponentIsTakenBack)
{
    // The scene is entered without a challenge, so no opponent has been selected. The player gets
    // an error, and neither a battle nor a ticket may be missing after the next login.
    System().MoveScene(SceneName::Colosseum, SystemMgr::Move::Forced);
    Play("until scene:Colosseum");
    System().MoveScene(SceneName::Stage, SystemMgr::Move::Forced);
    Play("until Window/Ok\n reads Plain/Info Error:1\n tap Window/Ok\n until scene:Stage 1\n away 1\n login");

    EXPECT_EQ(Player().GetColosseumCnt(), 0);
    EXPECT_EQ(Tickets(), 5);
}

TEST_F(Colosseum, AStoredPartyFightsWithTheStatsThatItHasForItsOwner)
{
    const auto statsOf = [](const Unit& unit) {
        return std::array{unit.GetMaxHP(), unit.GetNormalAttackDamage(), unit.GetDefense(), unit.GetHitRate(),
                          unit.GetAvoid()};
    };
    // Hero 43 is the one measured, in slot 3. All upgrades come before Enlist, so that the stored
    // party is sent with them in place.
    Player().AddHeroGrade(43);
    Player().AddHeroAwaken(43);
    Player().AddArtifact(0, 1);
    Player().SetArtifactEquip(0, 1);
    for (int skill = 0; skill < Tables().GetPlayerSkillCount(); ++skill)
        Player().AddPlayerSkillEnchant(skill, 2);
    Player().UpdatePlayerSkillBuff();
    // The gap in slot 1 must survive: the other account is to face three enemies with -1 in that
    // slot, not a party that has closed up.
    Enlist({38, -1, 42, 43});
    OpenList();
    Challenge(0);
    const auto own = statsOf(Units().GetHeroMgr(3));
    const int owner = Player().GetIDX();
    Wipe();

    Play("until scene:Stage\n device other\n login");
    Enlist({1, 2, 3, -1});
    OpenList();
    int row = 0;
    // Each pass refreshes the offer and looks at one row of it, moving through the rows as the
    // draws go on. After 60 refreshes without the first account the test gives up.
    for (int draws = 0; Opponents().Find(row)->account != owner; ++draws) {
        ASSERT_LT(draws, 60) << "the first account is never offered";
        Network().SelectOpponent(OpponentList::Fresh);
        Play("drain");
        row = draws % Opponents().GetCount();
    }
    Challenge(row);
    PlayUntilFight();

    EXPECT_EQ(Units().GetEnemyListCnt(), 3);
    EXPECT_EQ(Units().GetEnemyMgr(1).GetTableID(), -1);
    EXPECT_EQ(statsOf(Units().GetEnemyMgr(3)), own);
    ExpectLostForGood();
}

TEST_F(Colosseum, ARefreshAnsweredAfterTheChallengeLeavesTheOpponentAlone)
{
    OpenList();
    // Noted before the refresh, whose delayed answer may replace the list while the challenge is
    // under way.
    const int chosen = Opponents().Find(2)->account;
    Play("delay 1\n tap Window/Refresh");
    Challenge(2);

    ASSERT_TRUE(Opponents().FindSelected());
    EXPECT_EQ(Opponents().FindSelected()->account, chosen);
}

// The stage reloads itself every half minute. Only the arena's start closes the waiting popup of the entry, so a
// dropped move would leave the player behind it for good, with the ticket spent.
TEST_F(Colosseum, AChallengeAcceptedWhileTheStageReloadsStillEntersTheArena)
{
    OpenList();
    Play("delay 100\n tap List/0/Offer/Challenge");
    ASSERT_TRUE(WaitingMgr::Instance()->IsOpen());
    // The long delay holds the real answer back, so the test can emit the acceptance itself at the
    // moment the stage has begun to reload.
    System().MoveScene(SceneName::Stage);
    Network().challengeAccepted.emit();
    Play("until scene:Colosseum 5");
    EXPECT_FALSE(WaitingMgr::Instance()->IsOpen());
}

TEST_F(Colosseum, TheLobbyWritesRatesAndWaits)
{
    Player().SetColosseumWin(2);
    Player().SetColosseumCnt(3);
    EXPECT_EQ(DescribeColosseumWins(), "Wins 2 (66.67%)");

    // Empties a ticket and sets its stamp so that a full recharge ends in the given number of
    // seconds; for a wait longer than one recharge, the stamp lies in the future.
    const auto emptyFor = [](int ticket, double seconds) {
        Player().SetChargedItem(ticket, 0, SystemMgr::GetTimestamp() + seconds - Tables().GetChargedItemTime(ticket));
    };
    emptyFor(TicketId::Colosseum, 90 * 60 + 5.5);
    emptyFor(TicketId::OpponentRefresh, 61 * 60 + 5.5);
    // The two texts treat hours differently: the tickets' 5405.5 s appear as 30:05, without the
    // whole hour, while the refresh keeps all its minutes and shows 3665.5 s as 61:05.
    EXPECT_EQ(DescribeColosseumTickets(), "Tickets 0\nNext in 30:05");
    EXPECT_EQ(DescribeOpponentRefreshes(), "Again in 61:05");
    // The arena's haste takes its share off the wait shown: 90 % of 5405.5 s is 81:04.
    Learn(AbilityType::ReduceColosseumWaitTimeRate, 0);
    // The buff counts in thousandths, so 100 takes a tenth off the wait.
    ASSERT_EQ(Player().GetPlayerSkillBuff(AbilityType::ReduceColosseumWaitTimeRate), 100);
    EXPECT_EQ(DescribeColosseumTickets(), "Tickets 0\nNext in 21:04");

    // A full row has nothing to wait for.
    const int most = Tables().GetChargedItemMax(TicketId::Colosseum);
    Player().SetChargedItem(TicketId::Colosseum, most, SystemMgr::GetTimestamp());
    EXPECT_EQ(DescribeColosseumTickets(), "Tickets " + std::to_string(most));
}

TEST_F(Colosseum, EachRowOfOpponentsScoresItsOwnPoints)
{
    int score = 0;
    // The score carries over from one win to the next: 11 after row 0, then 28 after row 2.
    for (const auto& [row, points] : {std::pair{0, 11}, {2, 17}}) {
        OpenList();
        Challenge(row);
        PlayUntilFight();
        DamageParam blow(-1, -1, DamageSource::Normal);
        // Figures this large let one blow settle the fight whatever the opponent's stats are.
        blow.hitRate = blow.peneration = 1e6;
        blow.SetDamage(1e12, false, 1);
        for (Unit* enemy : Units().GetFighting(Side::Enemy))
            enemy->SetDamage(blow);
        Play("until ColosseumResult/Win 10\n until scene:Stage 10\n until Window/Enter 5\n back");
        score += points;
        EXPECT_EQ(Player().GetColosseumScore(), score) << "a win over row " << row;
    }
}

}  // namespace
}  // namespace game
