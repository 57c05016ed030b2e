/*
 * Reads server replies into typed records, one parser for each kind of reply. The parsers keep no
 * state and hand their records back by value, so applying them is the caller's part. Ids that
 * point into a game table are read against that table's current row count, which ties these
 * functions to the tables being loaded first. Mails, coupons and gacha draws share ParseRewardId,
 * while party slots of every kind go through ParseHero.
 */
#include "game/server/ReplyParsing.h"

#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

constexpr size_t OpponentsOffered = 3;
// The three coupon lists are indexed together up to this count, so each of them has to supply this
// many entries.
constexpr size_t CouponRewards = 3;

// The boards spell the same row members differently. The heroes member is a prefix and not a whole
// key: ParseSlots appends the slot number, so "HeroSlot" is looked up as HeroSlot0, HeroSlot1 and
// so on.
struct RankingKeys {
    const char* rank;
    const char* score;
    const char* heroes;
};

// By RankingType.
constexpr std::array<RankingKeys, 4> RowKeys{{
    {"S_Rank", "A_Value", "HeroSlot"},
    {"R_Rank", "Resurrection", "HeroSlot"},
    {"C_Rank", "C_Score", "C_HeroSlot"},
    {"B_Rank", "BattlePoint", "HeroSlot"},
}};

// Uses RowOrNone, where reward ids use Row, because a party slot may be empty.
int ParseHero(const ReplyData& value)
{
    return value.RowOrNone(Tables().GetHeroCnt());
}

// The type decides which table bounds the id, so callers must read the type first. They cast it
// from a raw number, so a value outside the enum can arrive here; like the types without a case,
// it takes the default branch and its id is a plain number with no row count to meet.
int ParseRewardId(RewardType type, const ReplyData& id)
{
    switch (type) {
    case RewardType::Item: return id.Row(Tables().GetItemCnt());
    case RewardType::Hero: return id.Row(Tables().GetHeroCnt());
    case RewardType::Artifact: return id.Row(Tables().GetArtifactCount());
    case RewardType::RewardBox: return id.Row(Tables().GetRewardBoxCnt());
    default: return id.Int();
    }
}

OpponentRecord ParseOpponent(const ReplyData& entry)
{
    OpponentRecord opponent{
        .account = entry["IDX"].Int(),
        .name = entry["Name"].Text(),
        .lv = entry["Lv"].Count(),
        .score = entry["C_Score"].Int(),
        .rank = entry["C_Rank"].Int(),
        .fairy = entry["Fairy"].Row(Tables().GetFairyAlbumCount()),
    };
    size_t slot = 0;
    // The place in the list is the slot: the first entry fills slot 0, the next slot 1.
    for (const ReplyData& hero : entry["C_HeroSlot"].First(PartySize))
        opponent.heroes.at(slot++) = {ParseHero(hero["H_IDX"]), hero["H_Grade"].Step(), hero["H_Awaken"].Step()};
    for (const ReplyData& worn : entry["Artifact"].List())
        opponent.artifacts.push_back(
            {worn["A_Type"].Row(Tables().GetArtifactCount()), worn["A_Enchant"].Count(-1), worn["A_Awaken"].Step()});
    return opponent;
}

}  // namespace

// Rankings spell a party as numbered keys; ParseSeason and ParseOpponent read theirs from a list
// instead.
HeroSlots ParseSlots(const ReplyData& data, const std::string& prefix)
{
    HeroSlots slots{};
    for (size_t slot = 0; slot < slots.size(); ++slot)
        slots.at(slot) = ParseHero(data[prefix + std::to_string(slot)]);
    return slots;
}

SeasonResult ParseSeasonResult(const ReplyData& data, const std::string& prefix)
{
    const ReplyData rank = data[prefix + "Rank"];
    // A rank that is present but null means there is no result, and the other two members are not
    // looked at. A rank that is missing altogether does not count as that and is read like any
    // required member.
    if (data.Has(prefix + "Rank") && rank.IsNull())
        return {};
    return {.rank = rank.Int(), .score = data[prefix + "Score"].Int(), .last = data[prefix + "Last"].Int()};
}

SeasonRecord ParseSeason(const ReplyData& data)
{
    SeasonRecord season{.last = ParseSeasonResult(data, "Save"), .rank = data.Has("C_Rank") ? data["C_Rank"].Int() : 0};
    // C_Win stands for the whole group: if it is there, the count, score and party are read too,
    // and if not, they keep their defaults. The rank above and the charged items below do not
    // depend on it.
    if (data.Has("C_Win")) {
        season.wins = data["C_Win"].Int();
        season.battles = data["C_Cnt"].Int();
        season.score = data["C_Score"].Int();
        // The transform does not check the size of the party itself; the cap of PartySize does
        // that.
        std::ranges::transform(data["C_HeroSlot"].First(PartySize), season.party.begin(), ParseHero);
    }
    for (const ReplyData& row : data["ChargedItem"].List())
        season.charged.push_back(
            {row["CI_IDX"].Row(Tables().GetChargedItemCnt()), row["CI_Cnt"].Int(), row["CI_Time"].Number()});
    return season;
}

std::vector<MailRecord> ParseMailbox(const ReplyData& data)
{
    std::vector<MailRecord> mails;
    for (const ReplyData& mail : data["Mail"].List()) {
        const auto type = static_cast<RewardType>(mail["M_ItemType"].Int());
        mails.push_back({
            .id = mail["M_IDX"].Int(),
            .title = TextId{mail["M_Name"].Int()},
            .body = TextId{mail["M_Info"].Int()},
            .expiry = mail["M_Time"].Number(),
            .reward = {type, ParseRewardId(type, mail["M_ItemIDX"]), static_cast<double>(mail["M_ItemValue"].Int())},
        });
    }
    return mails;
}

std::optional<RankingReply> ParseRanking(const ReplyData& data)
{
    const int type = data["R_Type"].Int();
    // Checked before the number is used as an index or cast to the enum. With four boards, 0 to 3
    // pass, while -1 and 4 give an empty result.
    if (type < 0 || type >= std::ssize(RowKeys))
        return std::nullopt;

    RankingReply ranking{.type = static_cast<RankingType>(type)};
    const RankingKeys& keys = RowKeys.at(type);
    // Stage scores are shown one higher than they are sent: 41 becomes "42" here and stays "41" on
    // the other boards.
    const bool stages = ranking.type == RankingType::Stage;
    const int offset = stages ? 1 : 0;
    for (const ReplyData& row : data["Ranking"].List()) {
        ranking.rows.push_back({row[keys.rank].Int(), std::to_string(row[keys.score].Int() + offset), row["Lv"].Int(),
                                row["Name"].Text(), ParseSlots(row, keys.heroes)});
    }
    // MyRank stands for the player's whole entry; without it the other My members are not read.
    if (data.Has("MyRank")) {
        // The player's own score of the other boards is shown as the server wrote it.
        const ReplyData myScore = data["MyScore"];
        ranking.mine = {data["MyRank"].IntOrZero(), stages ? std::to_string(myScore.Int() + 1) : myScore.TextOrEmpty(),
                        data["MyLv"].Int(), data["MyName"].Text(), ParseSlots(data, "MyHero")};
    }
    return ranking;
}

OpponentsReply ParseOpponents(const ReplyData& data)
{
    using enum OpponentsReply::Result;
    const std::string result = data["Result"].TextOrEmpty();
    // Only "OK" comes with a list to read. "Check" becomes Closed, and whatever else arrives
    // becomes Unknown instead of an error.
    if (result != "OK")
        return {.result = result == "Check" ? Closed : Unknown};

    OpponentsReply reply{.result = Listed};
    for (const ReplyData& entry : data["Opponent"].First(OpponentsOffered)) {
        // Unfit entries are skipped and not replaced, so a Listed reply can hold fewer opponents
        // than were offered, or none.
        if (entry["IDX"].Int() >= 0 && entry.Has("C_Score"))
            reply.opponents.push_back(ParseOpponent(entry));
    }
    return reply;
}

std::vector<GachaResult> ParseGacha(const ReplyData& data)
{
    std::vector<GachaResult> results;
    for (const ReplyData& draw : data["Gacha"].List()) {
        if (!draw.Has("G_Type"))
            continue;
        const auto type = static_cast<RewardType>(draw["G_Type"].Int());
        // Other types are dropped before their id is read. The results can therefore be fewer than
        // the draws, and a result's index need not be that of its draw.
        if (type == RewardType::Item || type == RewardType::Hero || type == RewardType::Artifact)
            results.push_back({.type = type, .id = ParseRewardId(type, draw["G_ID"])});
    }
    return results;
}

std::vector<MailRecord> ParseCouponRewards(const ReplyData& data)
{
    const auto types = data["RewardType"].First(CouponRewards);
    const auto ids = data["RewardIDX"].First(CouponRewards);
    const auto amounts = data["RewardValue"].First(CouponRewards);

    std::vector<MailRecord> mails;
    for (size_t place = 0; place < CouponRewards; ++place) {
        // A negative type marks an unused place, whose id and amount are left unread. If only the
        // middle type is negative, places 0 and 2 give two mails.
        if (types[place].Int() < 0)
            continue;
        const auto type = static_cast<RewardType>(types[place].Int());
        // The title and text belong to the coupon, so its mails all carry the same ones. They have
        // no id or expiry of their own and keep the defaults.
        mails.push_back({
            .title = TextId{data["Title"].Int()},
            .body = TextId{data["Info"].Int()},
            .reward = {type, ParseRewardId(type, ids[place]), static_cast<double>(amounts[place].Int())},
        });
    }
    return mails;
}

}  // namespace game
