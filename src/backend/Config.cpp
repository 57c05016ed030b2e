/*
 * Reads the operator's JSON file into a Config and throws at whatever it does not know. LoadConfig
 * goes through the top level and hands each coupon to ReadCoupon, which hands each reward to
 * ReadReward. Whether the rewards exist in the game, and how many a coupon holds, is left to
 * Backend::Configure, which has the content to check against.
 */
#include "backend/Config.h"

#include "backend/JsonFile.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

// A misspelt setting must not pass for an absent one.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> names)
{
    // get_ref throws when the value is not an object, so a list or a number in its place is
    // refused too.
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
        if (std::ranges::count(names, name) == 0)
            throw std::runtime_error("unknown setting \"" + name + '"');
}

Reward ReadReward(const Json& json)
{
    static const std::map<std::string, RewardType> types{
        {"item", RewardType::Item},   {"hero", RewardType::Hero}, {"artifact", RewardType::Artifact},
        {"speed", RewardType::Speed}, {"box", RewardType::Box},   {"experience", RewardType::Experience}};

    AllowOnly(json, {"type", "id", "amount"});
    const auto type = types.find(json.at("type"));
    if (type == types.end())
        throw std::runtime_error("unknown reward type " + json.at("type").dump());
    // Only the type is required: {"type": "item"} means one of item row 0.
    return {.type = type->second, .id = json.value("id", 0), .amount = json.value("amount", 1)};
}

Coupon ReadCoupon(const std::string& code, const Json& json)
{
    // The parameter is unsigned because isalnum is undefined for negative values, which bytes
    // above 127 may be as plain char.
    if (code.size() != Coupon::CodeLength ||
        !std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c); }))
        throw std::runtime_error("a coupon's code must be 16 letters and digits");

    AllowOnly(json, {"rewards", "expires"});
    Coupon coupon;
    for (const Json& reward : json.at("rewards"))
        coupon.rewards.push_back(ReadReward(reward));
    if (json.contains("expires"))
        coupon.expires = json.at("expires").get<double>();
    return coupon;
}

}  // namespace

Config LoadConfig(const std::string& path)
{
    Config config;
    ReadJsonFile(path, [&config](const Json& json) {
        AllowOnly(json, {"maintenance", "lowestVersion", "blocked", "coupons"});
        // An absent setting keeps the default that Config gives it.
        config.maintenance = json.value("maintenance", config.maintenance);
        config.lowestVersion = json.value("lowestVersion", config.lowestVersion);
        config.blocked = json.value("blocked", config.blocked);
        for (const auto& [code, coupon] : json.value("coupons", Json::object_t()))
            config.coupons.emplace(code, ReadCoupon(code, coupon));
    });
    return config;
}

}  // namespace backend
