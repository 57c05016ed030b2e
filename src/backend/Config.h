#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

enum class RewardType { None = -1, Item, Hero, Artifact, Speed, Box, Experience };

struct Reward {
    RewardType type = RewardType::None;
    int id = 0;
    int amount = 0;
};

struct Coupon {
    static constexpr std::size_t CodeLength = 16;
    static constexpr std::size_t MostRewards = 3;

    std::vector<Reward> rewards;
    std::optional<double> expires;  // seconds since 1970
};

// What the person who runs the server decides.
struct Config {
    bool maintenance = false;
    int lowestVersion = 0;
    std::set<std::int64_t> blocked;         // account numbers
    std::map<std::string, Coupon> coupons;  // by code
};

// Reads a configuration file; throws std::runtime_error with one line on what is wrong with it.
Config LoadConfig(const std::string& path);

}  // namespace backend
