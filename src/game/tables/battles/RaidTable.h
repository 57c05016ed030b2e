/*
 * Holds the raids, one row per difficulty, and reads them in two ways. Some getters search by type
 * and difficulty, while the rest take a row number and read one column of that row.
 */
#pragma once

#include "game/tables/Table.h"

namespace game {

struct RaidRecord : NamedRecord {
    TextId difficultyName = TextId::None;
    int type = -1, difficulty = -1;
    int entranceLevel = 0;
    int rewardGroup = -1;
    float hpMultiply = 0;
    int grade = 0;
    int resetItem = -1;

    void Columns(auto& read)
    {
        Head(read);
        // The fields are filled by position, after the ones that Head reads, so this order must
        // follow the table's columns. Swapping two ints here would still compile and would mix up
        // their values.
        read(difficultyName, type, difficulty, entranceLevel, rewardGroup, hpMultiply, grade, resetItem);
    }
};

// One row for each difficulty of each type of raid. Level, grade and extra hit points (per mille) are those
// of its enemies.
class RaidTable : protected Table<RaidRecord> {
public:
    static constexpr std::string_view TableName = "Raid";

    int GetRaidCount() const { return RowCount(); }
    int GetRaidTypeCnt() const;
    int GetRaidDifficultyCnt(int type) const;
    // Gives the idx column of the matching row, not its type or difficulty.
    int GetRaidIDX(int type, int difficulty) const;
    // The name comes from the first row of the type; names on its other difficulties are not
    // looked at.
    std::string GetRaidName(int type) const;

    std::string GetRaidDescription(int row) const { return GetText(Row(row).description); }
    std::string GetRaidDifficultyName(int row) const { return GetText(Row(row).difficultyName); }
    int GetRaidType(int row) const { return Row(row).type; }
    int GetRaidDifficulty(int row) const { return Row(row).difficulty; }
    int GetRaidEntranceLevel(int row) const { return Row(row).entranceLevel; }
    int GetRaidRewardGroup(int row) const { return Row(row).rewardGroup; }
    float GetRaidHpMultiply(int row) const { return Row(row).hpMultiply; }
    int GetRaidGrade(int row) const { return Row(row).grade; }
    int GetRaidResetItemIDX(int row) const { return Row(row).resetItem; }
};

}  // namespace game
