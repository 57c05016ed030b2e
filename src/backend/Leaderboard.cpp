/*
 * Keeps ranked boards in two tables: one row per player's score, and counts of players per range
 * of scores, so that a rank is summed from a few ranges instead of counted player by player. Score
 * changes are first gathered as differences to those counts, then written together with the score
 * rows; the two must change together or ranks drift from the standings. Rivals from the game
 * content are in neither table, and the reading methods add them in memory.
 */
#include "backend/Leaderboard.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace backend {
namespace {

// Counts are kept at shifts 0, 6 and 12, for ranges of 1, 64 and 4096 scores. Stored counts depend
// on these widths.
constexpr int ShiftStep = 6;
constexpr int WidestShift = 2 * ShiftStep;
constexpr int LastSibling = (1 << ShiftStep) - 1;

constexpr std::int64_t AllTime = 0;

}  // namespace

// Stage and Rebirth boards keep one season number for good, while the others are read and written
// under the current season.
Leaderboard::Leaderboard(Call& call, Board board)
    : Leaderboard(call, board, board == Board::Stage || board == Board::Rebirth ? AllTime : call.Season())
{}

Leaderboard::Leaderboard(Call& call, Board board, std::int64_t season)
    : m_Call(call), m_Board(board), m_Season(season), m_Channel(call.account.channel)
{}

// A player whose row belongs to another channel counts as having no score here.
std::optional<int> Leaderboard::ScoreOf(std::int64_t id) const
{
    if (const Rival* rival = m_Call.content.FindRival(id))
        return rival->score;
    const std::optional<Row> row = m_Call.db.Find(
        "SELECT score, channel FROM Standing WHERE account = $1 AND board = $2 AND season = $3", id, m_Board, m_Season);
    return row && row->back().Int() == m_Channel ? std::optional(row->front().Int()) : std::nullopt;
}

// Ties share a rank, as only higher scores count. For 5000 the sum takes buckets 5001 to 5055 at
// shift 0, 79 to 127 at shift 6 (scores 5056 to 8191), and 2 upwards at shift 12 (from 8192), so
// no score is counted twice.
int Leaderboard::RankOf(int score) const
{
    auto above = std::ranges::count_if(Rivals(), [score](const Rival& rival) { return rival.score > score; });
    for (int shift = 0; shift <= WidestShift; shift += ShiftStep) {
        const int bucket = score >> shift;
        // For a score that ends its block, such as 5055, the range is empty and adds 0.
        above += Tallied(shift, bucket + 1, shift == WidestShift ? LargestInt : bucket | LastSibling);
    }
    return static_cast<int>(above) + 1;
}

int Leaderboard::Size() const
{
    return Tallied(WidestShift, 0, LargestInt) + static_cast<int>(Rivals().size());
}

std::vector<Standing> Leaderboard::Top(int count) const
{
    std::vector<Standing> top = WithRivals(
        m_Call.db.Run("SELECT account, score FROM Standing WHERE board = $1 AND season = $2 AND channel = $3 "
                      "ORDER BY score DESC, account LIMIT $4",
                      m_Board, m_Season, m_Channel, count));
    // Rivals were appended last, so the stable sort puts them after players of equal score.
    std::ranges::stable_sort(top, std::greater(), &Standing::score);
    top.resize(std::min<std::size_t>(top.size(), count));
    return top;
}

// Takes up to count players from either side, so that one side can make up for a short other one.
// The result, nearest first, is not cut to count and may include the asking player.
std::vector<Standing> Leaderboard::Around(int score, int count) const
{
    std::vector<Row> rows =
        m_Call.db.Run("SELECT account, score FROM Standing WHERE board = $1 AND season = $2 AND channel = $3 "
                      "AND score <= $4 ORDER BY score DESC, account LIMIT $5",
                      m_Board, m_Season, m_Channel, score, count);
    std::ranges::move(
        m_Call.db.Run("SELECT account, score FROM Standing WHERE board = $1 AND season = $2 AND channel = $3 "
                      "AND score > $4 ORDER BY score, account DESC LIMIT $5",
                      m_Board, m_Season, m_Channel, score, count),
        std::back_inserter(rows));
    std::vector<Standing> around = WithRivals(rows);
    std::ranges::stable_sort(around, {},
                             [score](const Standing& standing) { return std::abs(standing.score - score); });
    return around;
}

void Leaderboard::SetOwnScore(std::optional<int> score)
{
    const std::int64_t account = m_Call.account.id;
    const std::optional<int> before = ScoreOf(account);
    if (score == before)
        return;

    // The old score must be read before the row is written, since the counts change by the
    // difference.
    TallyChanges changes;
    CountMove(changes, before, score);
    Apply(m_Call, changes);
    if (score)
        m_Call.db.Run("INSERT INTO Standing (account, board, season, channel, score) VALUES ($1, $2, $3, $4, $5) "
                      "ON CONFLICT (account, board, season) DO UPDATE SET score = excluded.score",
                      account, m_Board, m_Season, m_Channel, *score);
    else
        m_Call.db.Run("DELETE FROM Standing WHERE account = $1 AND board = $2 AND season = $3", account, m_Board,
                      m_Season);
}

// Taking a player off one channel's boards and then entering them on another's would lock the first channel's
// tallies before the second's, while a player who moves the other way locks them the other way round.
void Leaderboard::MoveAll(Call& call, std::optional<int> channel)
{
    const std::int64_t account = call.account.id;
    TallyChanges changes;
    for (const Row& row :
         call.db.Run("SELECT board, season, channel, score FROM Standing WHERE account = $1", account)) {
        Leaderboard board(call, static_cast<Board>(row[0].Int()), row[1].Long());
        // The constructor took the account's channel, but the old counts lie under the row's own.
        board.m_Channel = row[2].Int();
        board.CountMove(changes, row[3].Int(), std::nullopt);
        if (!channel)
            continue;
        board.m_Channel = *channel;
        board.CountMove(changes, std::nullopt, row[3].Int());
    }
    Apply(call, changes);
    if (channel)
        call.db.Run("UPDATE Standing SET channel = $2 WHERE account = $1", account, *channel);
    else
        call.db.Run("DELETE FROM Standing WHERE account = $1", account);
}

std::span<const Rival> Leaderboard::Rivals() const
{
    // The span refers to the content's own list and copies nothing.
    return m_Board == Board::Colosseum ? m_Call.content.rivals : std::span<const Rival>();
}

std::vector<Standing> Leaderboard::WithRivals(const std::vector<Row>& rows) const
{
    std::vector<Standing> standings;
    for (const Row& row : rows)
        standings.push_back({row[0].Long(), row[1].Int()});
    for (const Rival& rival : Rivals())
        standings.push_back({rival.fighter.id, rival.score});
    return standings;
}

int Leaderboard::Tallied(int shift, int firstBucket, int lastBucket) const
{
    return m_Call.db
        .Get("SELECT COALESCE(SUM(players), 0) FROM Tally WHERE board = $1 AND season = $2 AND channel = $3 "
             "AND shift = $4 AND bucket BETWEEN $5 AND $6",
             m_Board, m_Season, m_Channel, shift, firstBucket, lastBucket)
        .front()
        .Int();
}

void Leaderboard::CountMove(TallyChanges& changes, std::optional<int> from, std::optional<int> to) const
{
    // A move from 5000 to 5010 changes two buckets at shift 0, but cancels out in bucket 78 at
    // shift 6 and bucket 1 at shift 12.
    for (int shift = 0; shift <= WidestShift; shift += ShiftStep) {
        const auto key = [&](int score) {
            return std::array<std::int64_t, 5>{static_cast<std::int64_t>(m_Board), m_Season, m_Channel, shift,
                                               score >> shift};
        };
        if (from)
            --changes[key(*from)];
        if (to)
            ++changes[key(*to)];
    }
}

void Leaderboard::Apply(Call& call, const TallyChanges& changes)
{
    for (const auto& [key, change] : changes)
        if (change != 0)
            call.db.Run("INSERT INTO Tally VALUES ($1, $2, $3, $4, $5, $6) "
                        "ON CONFLICT (board, season, channel, shift, bucket) "
                        "DO UPDATE SET players = Tally.players + excluded.players",
                        key[0], key[1], key[2], key[3], key[4], change);
}

}  // namespace backend
