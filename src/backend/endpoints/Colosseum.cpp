/*
 * Keeps an account's colosseum party and season counters, and tells a game that still plays by an
 * older season's number that a new season has begun. CheckColosseum and UpdateColosseum both ask
 * MissedNewSeason first and, if it says yes, answer through AnnounceNewSeason, which notes the
 * season in the account's Colosseum row so that it is announced once. ReportColosseum fills the C_
 * fields of the reply, for that announcement and for Login.
 */
#include "backend/SaveTable.h"
#include "backend/Seasons.h"
#include "backend/endpoints/Endpoints.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr int ColosseumTicket = 0;

// The game keeps sending the number of the season in which it logged in, whatever it is told later.
bool MissedNewSeason(Call& call)
{
    // The number sent cannot end the announcements, so announcedSeason does. A game that logged in
    // during season 7 sends 7 throughout season 8: the first call finds announcedSeason at 7 and
    // returns true, later ones find 8 and return false.
    return call.fields.Read(Integer("ColosseumNum")).Long() != call.Season() &&
           call.db.Get("SELECT announcedSeason FROM Colosseum WHERE account = $1", call.account.id)[0].Long() !=
               call.Season();
}

void AnnounceNewSeason(Call& call)
{
    // Without this note, each later request of the same game would refill the tickets and answer
    // "Reset" again.
    call.db.Run("UPDATE Colosseum SET announcedSeason = $2 WHERE account = $1", call.account.id, call.Season());
    // Has to come before List below, or the reply would show the tickets as they were before the
    // refill.
    saves::ChargedItem.Put(call, {ColosseumTicket, call.content.fullTickets.at(ColosseumTicket), call.now});
    call.reply["Result"] = "Reset";
    call.reply["ChargedItem"] = saves::ChargedItem.List(call);
    ReportColosseum(call);
}

}  // namespace

void ReportColosseum(Call& call)
{
    const Row row = call.db.Get(
        "SELECT season, wins, battles, hero0, hero1, hero2, hero3 FROM Colosseum WHERE account = $1", call.account.id);
    // The counters belong to the season stored beside them. A row left from season 7 with 12 wins
    // reads as 0 wins in season 8, while its party is still reported.
    const bool thisSeason = row[0].Long() == call.Season();
    call.reply["C_Win"] = thisSeason ? row[1].Int() : 0;
    call.reply["C_Cnt"] = thisSeason ? row[2].Int() : 0;
    // Takes the last PartySize columns, so the heroes must stay at the end of the SELECT.
    for (const Value& hero : std::span(row).last(PartySize))
        call.reply["C_HeroSlot"].push_back(hero.Int());

    const Leaderboard board(call, Board::Colosseum);
    const int score = board.OwnScore();
    call.reply["C_Score"] = score;
    call.reply["C_Rank"] = board.RankOf(score);
    ReportSeasonResult(call, Board::Colosseum);
}

void CheckColosseum(Call& call)
{
    if (MissedNewSeason(call))
        AnnounceNewSeason(call);
    else
        call.reply["Result"] = "OK";
}

void UpdateColosseum(Call& call)
{
    call.fields.Skip(NamedChannel);
    const int wins = call.fields.Read(Integer("C_Win")).Int();
    const int battles = call.fields.Read(Integer("C_Cnt")).Int();
    const int score = call.fields.Read(Integer("C_Score", 0, HighestScore)).Int();
    const Row party = ReadRow(call.fields, std::array{HeroSlot("C_HeroSlot0"), HeroSlot("C_HeroSlot1"),
                                                      HeroSlot("C_HeroSlot2"), HeroSlot("C_HeroSlot3")});

    // The party outlasts a season; the counters that the game has just sent may not.
    call.db.Run("UPDATE Colosseum SET hero0 = $2, hero1 = $3, hero2 = $4, hero3 = $5 WHERE account = $1",
                call.account.id, party[0], party[1], party[2], party[3]);
    if (MissedNewSeason(call)) {
        AnnounceNewSeason(call);
        return;
    }

    // Reached only when no announcement is due, so counters of a past season are not filed under
    // the new one.
    call.db.Run("UPDATE Colosseum SET season = $2, wins = $3, battles = $4 WHERE account = $1", call.account.id,
                call.Season(), wins, battles);
    Leaderboard board(call, Board::Colosseum);
    // Saving a party before the first fight sends 0 battles and a score of 0, which must not enter
    // the board as a result. One lost battle with a score of 0 does count.
    const bool hasFought = battles > 0 || score > 0;
    board.SetOwnScore(hasFought ? std::optional(score) : std::nullopt);
    call.reply["Result"] = "OK";
    call.reply["Rank"] = board.RankOf(score);
}

}  // namespace backend
