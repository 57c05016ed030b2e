#pragma once

#include "game/server/Replies.h"
#include "game/server/ReplyData.h"

// Turns replies into plain records. Each function reads the whole of its part or throws a
// ReplyError, so that a handler never acts on half a reply.
namespace game {

struct ChargedRecord {
    int row = 0;
    int count = 0;
    double since = 0;
};

// The player's standing in the colosseum, as a login or the start of a season gives it.
struct SeasonRecord {
    SeasonResult last;
    int rank = 0;
    int wins = 0;
    int battles = 0;
    int score = 0;
    HeroSlots party = EmptySlots;
    std::vector<ChargedRecord> charged;
};

// The hero rows under the keys prefix0 to prefix3.
HeroSlots ParseSlots(const ReplyData& data, const std::string& prefix);
// The result under the keys prefixRank, prefixScore and prefixLast.
SeasonResult ParseSeasonResult(const ReplyData& data, const std::string& prefix);
SeasonRecord ParseSeason(const ReplyData& data);
std::vector<MailRecord> ParseMailbox(const ReplyData& data);
// Empty for a kind of ranking that this build does not know.
std::optional<RankingReply> ParseRanking(const ReplyData& data);
OpponentsReply ParseOpponents(const ReplyData& data);
std::vector<GachaResult> ParseGacha(const ReplyData& data);
// The mails that an accepted coupon earns.
std::vector<MailRecord> ParseCouponRewards(const ReplyData& data);

}  // namespace game
