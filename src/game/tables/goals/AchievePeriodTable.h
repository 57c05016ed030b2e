/*
 * Keeps the daily and weekly achievements in one table that is divided into two lists. The getters
 * take a period and then a row, which is a position within that period's list and not within the
 * whole table.
 */
#pragma once

#include "game/tables/AchievementType.h"
#include "game/tables/Table.h"

namespace game {

struct AchievePeriodRecord : NamedRecord {
    int period = -1;
    AchievementType type = AchievementType::None;
    int value = 0;
    // The item and how many of it are given; the getters call the item the "reward type".
    int rewardItem = -1, rewardValue = 0;

    void Columns(auto& read)
    {
        Head(read);
        read(period, type, value, rewardItem, rewardValue);
    }
    // Tells ListTable which list the row belongs to. There are two lists, so period must be 0 or
    // 1.
    int List() const { return period; }
};

// The daily and the weekly achievements. Their texts leave {0} for the goal, and their "reward type" is an item.
class AchievePeriodTable : protected ListTable<AchievePeriodRecord, 2> {
    using Period = AchievementCategory;

public:
    static constexpr std::string_view TableName = "Achievement_Period";

    int GetAchievePeriodCnt(Period period) const { return RowCount(period); }
    // Turns a position in the list into the row's own idx. Each list starts again at position 0,
    // so a position means nothing without its period, and idx should not be passed back as a
    // position.
    int GetAchievePeriodIDX(Period period, int row) const { return Row(period, row).idx; }
    std::string GetAchievePeriodName(Period period, int row) const { return GetText(Row(period, row).name); }
    std::string GetAchievePeriodDescription(Period period, int row) const
    {
        return GetText(Row(period, row).description);
    }
    AchievementType GetAchievePeriodType(Period period, int row) const { return Row(period, row).type; }
    int GetAchievePeriodValue(Period period, int row) const { return Row(period, row).value; }
    int GetAchievePeriodRewardType(Period period, int row) const { return Row(period, row).rewardItem; }
    int GetAchievePeriodRewardValue(Period period, int row) const { return Row(period, row).rewardValue; }

    // The first row that measures this counter, or -1.
    int AchievePeriodHasType(Period period, AchievementType type) const
    {
        // The result is a position in this period's list, fit for the getters above with the same
        // period once -1 has been ruled out.
        return FindRow(Rows(period), [&](const AchievePeriodRecord& row) { return row.type == type; });
    }
};

}  // namespace game
