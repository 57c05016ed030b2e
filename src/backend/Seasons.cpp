/*
 * Works out an account's result in a finished season when it is asked for, and keeps it in
 * SeasonResult, one row for each account and board. ReportSeasonResult settles first and then
 * reads that row into the reply. ClaimSeasonResult sets its place to 0 but keeps the row, as its
 * season stops Settle from ranking the same season again.
 */
#include "backend/Seasons.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

void Settle(Call& call, Board board)
{
    // The newest finished season after the one last settled: with 3 settled, 4 and 5 played and 6
    // running, it is 5, and 4 is passed over for good.
    const std::optional<Row> unsettled =
        call.db.Find("SELECT season, score FROM Standing WHERE account = $1 AND board = $2 AND season < $3 "
                     "AND season > COALESCE((SELECT season FROM SeasonResult WHERE account = $1 AND board = $2), 0) "
                     "ORDER BY season DESC LIMIT 1",
                     call.account.id, board, call.Season());
    if (!unsettled)
        return;

    const std::int64_t season = unsettled->at(0).Long();
    const int score = unsettled->at(1).Int();
    const Leaderboard finished(call, board, season);
    call.db.Run("DELETE FROM SeasonResult WHERE account = $1 AND board = $2", call.account.id, board);
    call.db.Run(
        "INSERT INTO SeasonResult (account, board, season, place, score, players) VALUES ($1, $2, $3, $4, $5, $6)",
        call.account.id, board, season, finished.RankOf(score), score, finished.Size());
}

}  // namespace

void ReportSeasonResult(Call& call, Board board)
{
    Settle(call, board);
    const std::string prefix = board == Board::Colosseum ? "Save" : "SaveBattle";
    const std::optional<Row> result = call.db.Find(
        "SELECT place, score, players FROM SeasonResult WHERE account = $1 AND board = $2", call.account.id, board);
    // The keys are in the order of the selected columns. Without a result all three are null.
    for (std::size_t column = 0; const char* key : {"Rank", "Score", "Last"})
        call.reply[prefix + key] = result ? Json(result->at(column++).Int()) : Json();
}

void ClaimSeasonResult(Call& call, Board board)
{
    call.db.Run("UPDATE SeasonResult SET place = 0 WHERE account = $1 AND board = $2", call.account.id, board);
}

}  // namespace backend
