#pragma once

#include "backend/Config.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

inline constexpr int PartySize = 4;
inline constexpr int NoHero = -1;
inline constexpr int FastestSpeed = 3;

// Rivals take the numbers below this one.
inline constexpr std::int64_t FirstAccount = 1001;

struct Hero {
    int row = NoHero;
    int grade = -1;
    int awakening = -1;
};

struct Artifact {
    int row = 0;
    int enchant = 0;
    int awakening = 0;
};

// What a colosseum opponent brings to the fight, be it an account or a resident rival.
struct Fighter {
    std::int64_t id = 0;
    std::string name;
    int level = 0;
    int fairy = 0;
    std::array<Hero, PartySize> party;
    std::vector<Artifact> artifacts;
};

struct Rival {
    Fighter fighter;
    int score = 0;
};

struct NewAccount {
    std::string namePrefix;
    std::vector<Hero> heroes;
    std::array<int, PartySize> party{};
    std::map<int, double> items;
};

struct GachaPrize {
    RewardType type = RewardType::Item;
    int id = 0;
    int weight = 0;
};

struct TableFile {
    std::string bytes;
    std::string checksum;
    int rows = 0;
};

// All that the server takes from the package. It is read once and never changes.
struct Content {
    int version = 0;
    std::string tablesPassPhrase;
    std::string envelopePassPhrase;
    std::map<std::string, TableFile, std::less<>> tables;
    std::map<int, std::vector<GachaPrize>> gacha;  // by kind
    std::vector<int> fullTickets;                  // by row of the ChargedItem table
    NewAccount newAccount;
    std::vector<Rival> rivals;  // rival n has the id n + 1
    int couponTitle = 0;        // rows of the language table
    int couponText = 0;

    [[nodiscard]] int Rows(std::string_view table) const;

    // The first row of the channel table stands for "none chosen".
    [[nodiscard]] int Channels() const { return Rows("Channel") - 1; }

    [[nodiscard]] const Rival* FindRival(std::int64_t id) const;

    // Whether the game can show and grant it.
    [[nodiscard]] bool IsSound(const Reward& reward) const;
};

// Throws std::runtime_error when a file is missing or damaged.
Content LoadContent(const std::string& package);

}  // namespace backend
