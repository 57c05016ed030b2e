#pragma once

#include "game/tables/Table.h"

namespace game {

struct FairyRecord {
    int idx = -1;
    int time = 0;
    double reward = 0;
    double lvUpCost = 0;

    void Columns(auto& read) { read(idx, time, reward, lvUpCost); }
};

// The fairy at each level: the seconds of one errand, the gold that it brings, and the price of the next level.
class FairyTable : protected Table<FairyRecord> {
public:
    static constexpr std::string_view TableName = "Fairy";

    int GetFairyMaxLv() const { return RowCount() - 1; }
    int GetFairyTime(int lv) const { return Row(lv).time; }
    double GetFairyReward(int lv) const { return Row(lv).reward; }
    double GetFairyLvUpCost(int lv) const { return Row(lv).lvUpCost; }
};

}  // namespace game
