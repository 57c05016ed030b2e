#pragma once

#include "game/core/Reward.h"
#include "game/core/text/TextId.h"
#include "game/player/PlayerState.h"

#include <optional>
#include <string>
#include <vector>

// What the server's replies say, as plain records. Every id in them has been checked against the
// tables. Levels count from 0.
namespace game {

struct MailRecord {
    int id = 0;
    TextId title{};
    TextId body{};
    double expiry = 0;
    Reward reward;
};

enum class RankingType { Stage = 0, Rebirth = 1, Colosseum = 2, BattlePoints = 3 };

struct RankingRow {
    int rank = 0;
    std::string score;  // as shown: stages already count from 1
    int lv = 0;
    std::string name;
    HeroSlots heroes = EmptySlots;
};

struct RankingReply {
    RankingType type = RankingType::Stage;
    std::vector<RankingRow> rows;
    std::optional<RankingRow> mine;
};

struct OpponentRecord {
    struct Hero {
        int id = -1;
        int grade = 0;
        int awaken = 0;
    };
    struct Artifact {
        int type = 0;
        int enchant = 0;
        int awaken = 0;
    };

    int account = 0;
    std::string name;
    int lv = 0;
    int score = 0;
    int rank = 0;
    int fairy = 0;
    std::array<Hero, PartySize> heroes{};
    std::vector<Artifact> artifacts;
};

enum class OpponentList { Current = 0, Fresh = 1 };

struct OpponentsReply {
    enum class Result {
        Listed,
        Closed,  // the server offers no fights now: the list goes back to the lobby
        Unknown,
    };

    Result result = Result::Unknown;
    std::vector<OpponentRecord> opponents;
};

struct GachaResult {
    RewardType type = RewardType::Item;
    int id = 0;
    bool duplicate = false;  // a hero that was owned already and became pieces
};

}  // namespace game
