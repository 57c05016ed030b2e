#pragma once

#include "game/core/Reward.h"
#include "game/tables/Table.h"

namespace game {

inline constexpr int GachaKinds = 5;
inline constexpr int GreatDrawCount = 11;

// The kinds that the rules know by their number.
namespace GachaKind {
inline constexpr int Elevenfold = 1;
inline constexpr int HeroesOnly = 2;  // the tutorial's draw, and the last of a great one
inline constexpr int Relics = 3;
}  // namespace GachaKind

struct GachaRecord {
    int idx = -1;
    int kind = -1;
    RewardType rewardType = RewardType::None;
    int rewardID = -1;
    int rewardPercent = 0;

    void Columns(auto& read) { read(idx, kind, rewardType, rewardID, rewardPercent); }
    int List() const { return kind; }
};

// The odds of each kind of gacha. They are only shown: the server makes every draw.
class GachaTable : protected ListTable<GachaRecord, GachaKinds> {
public:
    static constexpr std::string_view TableName = "Gacha";

    int GetGachaCnt(int kind) const { return RowCount(kind); }

    float GetGachaPercentAll(int kind) const
    {
        float total = 0;
        for (const GachaRecord& row : Rows(kind))
            total += static_cast<float>(row.rewardPercent);
        return total;
    }
};

}  // namespace game
