#pragma once

#include "game/tables/AchievementType.h"
#include "game/tables/Table.h"

namespace game {

struct AchievementOrderRecord {
    int idx = -1;
    int category = -1;
    int achievement = -1;

    void Columns(auto& read) { read(idx, category, achievement); }
    int List() const { return category; }
};

// The order in which the achievement screen shows each category: rows of their period's list, or, for the
// permanent ones, numbers of chains.
class AchievementOrderTable : protected ListTable<AchievementOrderRecord, AchievementCategoryCount> {
public:
    static constexpr std::string_view TableName = "Achievement_Order";

    int GetAchievementOrderCnt(AchievementCategory category) const { return RowCount(category); }
    int GetAchievementOrderNum(AchievementCategory category, int place) const
    {
        return Row(category, place).achievement;
    }
};

}  // namespace game
