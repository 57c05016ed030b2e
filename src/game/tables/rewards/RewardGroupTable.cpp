/*
 * Collects the rows of a reward group and draws one of them.
 */
#include "game/tables/rewards/RewardGroupTable.h"

#include <algorithm>
#include <iterator>

namespace game {

std::vector<RewardGroup> RewardGroupTable::GetRewardGroup(int group) const
{
    std::vector<RewardGroup> rows;
    std::ranges::copy_if(Rows(), std::back_inserter(rows), [&](const RewardGroup& row) { return row.group == group; });
    return rows;
}

Reward RewardGroupTable::DrawReward(int group) const
{
    const std::vector<RewardGroup> rows = GetRewardGroup(group);
    // DrawRow sees only the number of rows, so the weights act through the repeated rows.
    // Returning a Reward drops idx, group and weight.
    return ElementAt(rows, DrawRow(static_cast<int>(rows.size())));
}

}  // namespace game
