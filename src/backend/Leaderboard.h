#pragma once

#include "backend/Call.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace backend {

// Numbered as the tabs of the ranking screen. The last two start again every season.
enum class Board { Stage, Rebirth, Colosseum, BattlePoints };

struct Standing {
    std::int64_t id = 0;  // of an account or a rival
    int score = 0;
};

// One ranking of the caller's channel. Equal scores share a rank, and the colosseum's includes the rivals.
//
// Counting the standings above a score would make every login slower as the channel grows. So the board keeps
// a tally of its standings per score, per 64 scores and per 4096, and a rank is the sum of a few of those.
//
// Every player's change locks tallies that others share, so a request changes them in the order of their key
// (board, season, channel, shift, bucket) and no two requests can wait for each other. One that changes several
// boards changes them in the order of Board.
class Leaderboard {
public:
    Leaderboard(Call& call, Board board);
    Leaderboard(Call& call, Board board, std::int64_t season);

    [[nodiscard]] std::optional<int> ScoreOf(std::int64_t id) const;
    [[nodiscard]] int OwnScore() const { return ScoreOf(m_Call.account.id).value_or(0); }
    [[nodiscard]] int RankOf(int score) const;
    [[nodiscard]] int Size() const;

    // The best first.
    [[nodiscard]] std::vector<Standing> Top(int count) const;

    // Up to that many accounts on either side of a score and all rivals, the nearest first.
    [[nodiscard]] std::vector<Standing> Around(int score, int count) const;

    // Enters or moves the caller; no score takes them off the board.
    void SetOwnScore(std::optional<int> score);

    // Takes the caller off every board of every season, then enters them on those of another channel, if given.
    static void MoveAll(Call& call, std::optional<int> channel);

private:
    // Changes to the players of tallies, by their key.
    using TallyChanges = std::map<std::array<std::int64_t, 5>, int>;

    [[nodiscard]] std::span<const Rival> Rivals() const;
    [[nodiscard]] std::vector<Standing> WithRivals(const std::vector<Row>& rows) const;
    [[nodiscard]] int Tallied(int shift, int firstBucket, int lastBucket) const;
    void CountMove(TallyChanges& changes, std::optional<int> from, std::optional<int> to) const;
    static void Apply(Call& call, const TallyChanges& changes);

    Call& m_Call;
    Board m_Board;
    std::int64_t m_Season;
    int m_Channel;
};

}  // namespace backend
