/*
 * Exchanges a typed coupon code for rewards, or answers with a numbered failure. CheckCoupon joins
 * the two pieces of the code, looks it up in the config and tests its expiry before Redeem records
 * the use, so an unknown or expired code leaves no row behind.
 */
#include "backend/endpoints/Endpoints.h"
#include "wire/Encoding.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

enum class Failure { Unknown = 0, Expired = 1, Used = 3 };

// Players type these, so a wrong one is to be answered, not refused, even in characters of four bytes.
constexpr int LongestPiece = 4 * Coupon::CodeLength;

void Fail(Call& call, Failure failure)
{
    call.reply = {{"Result", "Failed"}, {"Error", std::to_string(static_cast<int>(failure))}};
}

// The game mails the rewards itself.
void Pay(Call& call, std::vector<Reward> rewards)
{
    call.reply = {{"Result", "OK"}, {"Title", call.content.couponTitle}, {"Info", call.content.couponText}};
    // Pads a short list with default rewards and cuts a long one, so the three arrays below have
    // MostRewards entries each, matched by index.
    rewards.resize(Coupon::MostRewards);
    for (const Reward& reward : rewards) {
        call.reply["RewardType"].push_back(reward.type);
        call.reply["RewardIDX"].push_back(reward.id);
        call.reply["RewardValue"].push_back(reward.amount);
    }
}

bool Redeem(Call& call, const std::string& code)
{
    // Check and claim are one statement: on a conflict no row is returned and the result is false.
    // Of two requests with the same code at once, only one gets a row.
    return call.db
        .Find(
            "INSERT INTO RedeemedCoupon (account, codeDigest) VALUES ($1, $2) ON CONFLICT DO NOTHING RETURNING account",
            call.account.id, wire::Sha256Hex(code))
        .has_value();
}

}  // namespace

void CheckCoupon(Call& call)
{
    std::string code = call.fields.Read(Text("CT_Type", 0, LongestPiece)).Text();
    code += call.fields.Read(Text("CN_Num", 0, LongestPiece)).Text();

    const auto found = call.config.coupons.find(code);
    // A coupon without an expiry counts as ending at LargestNumber. One that expires exactly now
    // is already expired.
    if (found == call.config.coupons.end())
        Fail(call, Failure::Unknown);
    else if (found->second.expires.value_or(LargestNumber) <= call.now)
        Fail(call, Failure::Expired);
    else if (!Redeem(call, code))
        Fail(call, Failure::Used);
    else
        Pay(call, found->second.rewards);
}

}  // namespace backend
