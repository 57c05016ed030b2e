/*
 * Offers the account up to three colosseum opponents with scores near its own. SelectOpponent
 * first tries the list stored for this season, which Kept checks again, and otherwise lets Draw
 * choose and store a new one. Both get their fighters from LoadFighter, which looks among the
 * content's rivals before it asks the database. Describe turns each chosen opponent into its entry
 * in the reply.
 */
#include "backend/Dice.h"
#include "backend/Leaderboard.h"
#include "backend/endpoints/Endpoints.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr int Offered = 3;

// The three are drawn from this many of the nearest, so that a refresh shows new faces.
constexpr int Considered = 6;

// The score is kept beside the fighter because it comes from the board, not from LoadFighter; it
// decides the opponent's rank and place in the list.
struct Opponent {
    Fighter fighter;
    int score = 0;
};

Hero LoadHero(Call& call, std::int64_t account, int row)
{
    // LoadFighter recognises an empty slot by its row, so a default Hero has to carry NoHero
    // there.
    if (row == NoHero)
        return {};
    // A party can name a hero that has no row in T_Hero; it then keeps its place with grade and
    // awakening 0.
    const Row hero =
        call.db.Find("SELECT H_Grade, H_Awaken FROM T_Hero WHERE account = $1 AND H_IDX = $2", account, row)
            .value_or(Row{0, 0});
    return {row, hero[0].Int(), hero[1].Int()};
}

// Empty when the account has gone or has nobody in its colosseum party.
std::optional<Fighter> LoadFighter(Call& call, std::int64_t id)
{
    // A rival is complete in the content, so none of the queries below are needed for it.
    if (const Rival* rival = call.content.FindRival(id))
        return rival->fighter;

    const std::optional<Row> row = call.db.Find("SELECT Name, Lv, Fairy, hero0, hero1, hero2, hero3 FROM T_Player JOIN "
                                                "Colosseum USING (account) WHERE account = $1",
                                                id);
    if (!row)
        return std::nullopt;

    Fighter fighter{.id = id, .name = row->at(0).Text(), .level = row->at(1).Int(), .fairy = row->at(2).Int()};
    std::ranges::transform(std::span(*row).last(PartySize), fighter.party.begin(),
                           [&](const Value& hero) { return LoadHero(call, id, hero.Int()); });
    // One hero is enough to be fought; only a party of nothing but empty slots is turned down.
    if (std::ranges::count(fighter.party, NoHero, &Hero::row) == PartySize)
        return std::nullopt;

    for (const Row& artifact : call.db.Run(
             "SELECT A_Type, A_Enchant, A_Awaken FROM T_Artifact WHERE account = $1 AND A_Equip > 0 ORDER BY A_IDX",
             id))
        fighter.artifacts.push_back({artifact[0].Int(), artifact[1].Int(), artifact[2].Int()});
    return fighter;
}

// Those of the last list who can still be fought.
std::vector<Opponent> Kept(Call& call, const Leaderboard& board)
{
    std::vector<Opponent> opponents;
    // A list stored in an earlier season matches no row here, so SelectOpponent draws a new one.
    for (const Row& row : call.db.Run("SELECT opponent FROM Opponent WHERE account = $1 AND season = $2",
                                      call.account.id, call.Season())) {
        // Only the id is stored, so the score is today's. An opponent who has left the board since
        // then is dropped, as is one without a party.
        const std::optional<int> score = board.ScoreOf(row[0].Long());
        std::optional<Fighter> fighter = LoadFighter(call, row[0].Long());
        if (score && fighter)
            opponents.push_back({std::move(*fighter), *score});
    }
    return opponents;
}

std::vector<Opponent> Draw(Call& call, const Leaderboard& board)
{
    std::vector<Opponent> opponents;
    for (const auto& [id, score] : board.Around(board.OwnScore(), Considered)) {
        if (id == call.account.id)
            continue;
        if (std::optional<Fighter> fighter = LoadFighter(call, id))
            opponents.push_back({std::move(*fighter), score});
        // Counts usable opponents, not entries seen: the account itself and those without a party
        // have been passed over.
        if (opponents.size() == Considered)
            break;
    }
    // Removes one at random until three are left: six candidates take three rolls, among 6, 5 and
    // 4. With three or fewer, nothing is removed.
    while (opponents.size() > Offered)
        opponents.erase(opponents.begin() + call.dice.Roll(std::ssize(opponents)));

    // Replaces the stored list, whatever its season, so that the next request without a reset gets
    // the same opponents back.
    call.db.Run("DELETE FROM Opponent WHERE account = $1", call.account.id);
    for (const Opponent& opponent : opponents)
        call.db.Run("INSERT INTO Opponent (account, opponent, season) VALUES ($1, $2, $3)", call.account.id,
                    opponent.fighter.id, call.Season());
    return opponents;
}

Json Describe(const Opponent& opponent, const Leaderboard& board)
{
    const Fighter& fighter = opponent.fighter;
    // Artifact begins as an empty array, since a fighter may wear none and the loop below would
    // then not create the key.
    Json json{{"IDX", fighter.id},        {"Name", fighter.name},      {"Lv", fighter.level},
              {"Fairy", fighter.fairy},   {"C_Score", opponent.score}, {"C_Rank", board.RankOf(opponent.score)},
              {"Artifact", Json::array()}};
    for (const Hero& hero : fighter.party)
        json["C_HeroSlot"].push_back({{"H_IDX", hero.row}, {"H_Grade", hero.grade}, {"H_Awaken", hero.awakening}});
    for (const Artifact& artifact : fighter.artifacts)
        json["Artifact"].push_back(
            {{"A_Type", artifact.row}, {"A_Enchant", artifact.enchant}, {"A_Awaken", artifact.awakening}});
    return json;
}

}  // namespace

void SelectOpponent(Call& call)
{
    call.fields.Skip(NamedChannel);
    const bool reset = call.fields.Read(Integer("Reset", 0, 1)).Int() == 1;
    const Leaderboard board(call, Board::Colosseum);
    std::vector<Opponent> opponents = reset ? std::vector<Opponent>() : Kept(call, board);
    // A list that has lost even one opponent is drawn anew as a whole, not topped up: with two
    // still usable, those two may be gone afterwards.
    if (opponents.size() < Offered)
        opponents = Draw(call, board);
    // Happens when nobody else near the account's score can be fought. The reply then has no
    // Opponent list.
    if (opponents.empty()) {
        call.reply["Result"] = "Check";
        return;
    }

    // The game pays more for a win the further down the list the opponent stands.
    std::ranges::sort(opponents, {},
                      [](const Opponent& o) { return std::tuple(o.score, o.fighter.level, o.fighter.id); });
    call.reply["Result"] = "OK";
    // The list has three places whatever was found: with two opponents, the third entry is just an
    // IDX of -1. They stand from the lowest score up, and level and id settle ties, so equal
    // scores keep their order from one request to the next.
    for (std::size_t place = 0; place < Offered; ++place)
        call.reply["Opponent"].push_back(place < opponents.size() ? Describe(opponents[place], board)
                                                                  : Json{{"IDX", -1}});
}

}  // namespace backend
