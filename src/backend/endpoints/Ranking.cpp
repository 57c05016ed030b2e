/*
 * Sends the first places of one board and, if the account has a score there, its own line. The tab
 * in R_Type is both the number of the Board and the index into RowKeys. Profile fetches name,
 * level and party of a rival or an account in one common order, and Line writes them under the
 * keys of that board.
 */
#include "backend/Leaderboard.h"
#include "backend/endpoints/Endpoints.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr int ListedPlaces = 100;

// The names under which Line writes its values. The one for heroes is only a prefix: C_HeroSlot
// becomes C_HeroSlot0 to C_HeroSlot3.
struct Keys {
    std::string_view rank, score, name, level, hero;
};

constexpr Keys OwnKeys{"MyRank", "MyScore", "MyName", "MyLv", "MyHero"};

// In the order of Board.
constexpr std::array<Keys, 4> RowKeys{{
    {"S_Rank", "A_Value", "Name", "Lv", "HeroSlot"},
    {"R_Rank", "Resurrection", "Name", "Lv", "HeroSlot"},
    {"C_Rank", "C_Score", "Name", "Lv", "C_HeroSlot"},
    {"B_Rank", "BattlePoint", "Name", "Lv", "HeroSlot"},
}};

// Name, level and party. Empty for an account that has been withdrawn a moment ago.
std::optional<Row> Profile(Call& call, Board board, std::int64_t id)
{
    // Rivals are built by hand in the column order of the queries below, because Line reads by
    // position: name, level, then the party.
    if (const Rival* rival = call.content.FindRival(id)) {
        Row row{rival->fighter.name, rival->fighter.level};
        std::ranges::transform(rival->fighter.party, std::back_inserter(row), &Hero::row);
        return row;
    }
    return call.db.Find(
        board == Board::Colosseum
            ? "SELECT Name, Lv, hero0, hero1, hero2, hero3 FROM T_Player JOIN Colosseum USING (account) WHERE account "
              "= $1"
            : "SELECT Name, Lv, HeroSlot0, HeroSlot1, HeroSlot2, HeroSlot3 FROM T_Player WHERE account = $1",
        id);
}

Json Line(const Keys& keys, int rank, int score, const Row& profile)
{
    Json line;
    line[keys.rank] = rank;
    line[keys.score] = score;
    line[keys.name] = profile[0].Text();
    line[keys.level] = profile[1].Int();
    for (int slot = 0; const Value& hero : std::span(profile).last(PartySize))
        line[std::string(keys.hero) + std::to_string(slot++)] = hero.Int();
    return line;
}

}  // namespace

void SelectRanking(Call& call)
{
    call.fields.Skip(NamedChannel);
    // The upper bound keeps both the cast and RowKeys.at within range, so BattlePoints has to stay
    // the last Board and RowKeys needs an entry for each.
    const int tab = call.fields.Read(Integer("R_Type", 0, static_cast<int>(Board::BattlePoints))).Int();
    const auto kind = static_cast<Board>(tab);
    const Leaderboard board(call, kind);

    call.reply["R_Type"] = tab;
    Json& lines = call.reply["Ranking"] = Json::array();
    const std::vector<Standing> top = board.Top(ListedPlaces);
    for (const auto& [id, score] : top) {
        // Equal scores share a place: lower_bound finds the first entry with this score, and the
        // entries before it are those above. Scores of 90, 80, 80 and 70 get places 1, 2, 2 and 4.
        // This needs the list sorted from the highest down.
        const auto above = std::ranges::lower_bound(top, score, std::greater(), &Standing::score) - top.begin();
        // An account without a profile is left out, but the places of the others do not move up,
        // as they were counted in the full list.
        if (const std::optional<Row> profile = Profile(call, kind, id))
            lines.push_back(Line(RowKeys.at(tab), static_cast<int>(above) + 1, score, *profile));
    }

    // Whoever has not entered the board yet, such as a new season's, has no place on it: it would read as first.
    const std::optional<int> score = board.ScoreOf(call.account.id);
    if (!score)
        return;
    // The account's own line is merged into the top level of the reply, so its keys must differ
    // from those used there.
    if (const std::optional<Row> profile = Profile(call, kind, call.account.id))
        call.reply.update(Line(OwnKeys, board.RankOf(*score), *score, *profile));
}

}  // namespace backend
