#pragma once

#include "game/core/Reward.h"
#include "game/tables/Table.h"

namespace game {

// One row of a reward group.
struct RewardGroup : Reward {
    int idx = -1;
    int group = -1;
    int weight = 0;

    void Columns(auto& read) { read(idx, group, type, id, count, weight); }
};

// The weighted rewards from which boxes, bosses, raids and expeditions pay.
class RewardGroupTable : protected Table<RewardGroup> {
public:
    static constexpr std::string_view TableName = "RewardGroup";

    // A group's rows in file order, each as often as its weight says.
    std::vector<RewardGroup> GetRewardGroup(int group) const;

    // Draws one of them; an empty group gives a reward of the kind None.
    Reward DrawReward(int group) const;
};

}  // namespace game
