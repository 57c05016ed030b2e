/*
 * Holds the tower's floors, one row each, read by floor number. The reward can be taken whole or
 * as its separate type, id and count.
 */
#pragma once

#include "game/core/Reward.h"
#include "game/tables/Table.h"

namespace game {

struct TowerRecord {
    int idx = -1;
    int grade = 0;
    RewardColumns reward;

    // The reward is passed as one group, so its columns must come together after grade.
    void Columns(auto& read) { read(idx, grade, reward); }
};

// The tower's floors: the grade of their enemies, and their reward.
class TowerTable : protected Table<TowerRecord> {
public:
    static constexpr std::string_view TableName = "Tower";

    int GetTowerCnt() const { return RowCount(); }
    int GetTowerIDX(int floor) const { return Row(floor).idx; }
    int GetTowerGrade(int floor) const { return Row(floor).grade; }
    // Returned by value: changing the result does not touch the table.
    Reward GetTowerReward(int floor) const { return Row(floor).reward; }
    RewardType GetTowerRewardType(int floor) const { return Row(floor).reward.type; }
    int GetTowerRewardID(int floor) const { return Row(floor).reward.id; }
    int GetTowerRewardCount(int floor) const { return Row(floor).reward.count; }
};

}  // namespace game
