/*
 * Declares the weekday mask, the row layout and the getters for dungeons. Loading fills the rows
 * through Columns, and the getters then read single fields from them. The overloads that take a
 * pair search the rows on every call, so a caller that needs several fields can find the row once
 * with GetDungeonIDX and use the row overloads.
 */
#pragma once

#include "game/tables/Table.h"

namespace game {

// The weekdays on which a dungeon opens, one bit each.
enum class DungeonEntranceFlag {
    Nothing = 0,
    // A bit's position is the weekday, counted from 0 for Sunday, so a flag of 65 opens the
    // dungeon on Sunday and Saturday.
    Sun = 1,
    Mon = 2,
    Tue = 4,
    Wed = 8,
    Thu = 16,
    Fri = 32,
    Sat = 64,
    All = 127
};

// These defaults are also the answers for an unknown dungeon: -1 for its ids, 0 for its counts,
// and closed on every weekday.
struct DungeonRecord : NamedRecord {
    int content = -1, difficulty = -1;
    DungeonEntranceFlag entranceFlag = DungeonEntranceFlag::Nothing;
    int rewardIDX = -1, rewardCount = 0;
    int episode = -1;
    int addedEnemyLv = 0;
    int resetItem = -1;

    void Columns(auto& read)
    {
        // The inherited columns come first, and the order of both reads is the order in the file.
        // Most fields are plain ints, so two swapped names would still compile.
        Head(read);
        read(content, difficulty, entranceFlag, rewardIDX, rewardCount, episode, addedEnemyLv, resetItem);
    }
};

// One row for each difficulty of each dungeon; a dungeon is known by its content type. Most getters take
// either the row or that pair.
class DungeonTable : protected Table<DungeonRecord> {
public:
    static constexpr std::string_view TableName = "Dungeon";

    int GetDungeonCount() const { return RowCount(); }
    int GetDungeonContentCount() const;
    int GetDungeonDifficultyCount(int content) const;
    // Gives the first row with this pair, or -1.
    int GetDungeonIDX(int content, int difficulty) const;
    static std::string GetDungeonDifficultyName(int difficulty);

    std::string GetDungeonName(int row) const { return GetText(Row(row).name); }
    std::string GetDungeonDescription(int row) const { return GetText(Row(row).description); }
    int GetDungeonContentType(int row) const { return Row(row).content; }
    int GetDungeonDifficulty(int row) const { return Row(row).difficulty; }
    DungeonEntranceFlag GetDungeonEntranceFlag(int row) const { return Row(row).entranceFlag; }
    bool GetDungeonEnableEntrance(int row, int weekday) const;
    int GetDungeonRewardIDX(int row) const { return Row(row).rewardIDX; }
    int GetDungeonRewardCount(int row) const { return Row(row).rewardCount; }
    int GetDungeonEpIDX(int row) const { return Row(row).episode; }
    int GetDungeonAddedEnemyLv(int row) const { return Row(row).addedEnemyLv; }
    int GetDungeonResetItemIDX(int row) const { return Row(row).resetItem; }

    std::string GetDungeonName(int content, int difficulty) const { return GetText(Of(content, difficulty).name); }
    std::string GetDungeonDescription(int content, int difficulty) const;
    DungeonEntranceFlag GetDungeonEntranceFlag(int content, int difficulty) const;
    bool GetDungeonEnableEntrance(int content, int difficulty, int weekday) const;
    int GetDungeonRewardIDX(int content, int difficulty) const { return Of(content, difficulty).rewardIDX; }
    int GetDungeonRewardCount(int content, int difficulty) const { return Of(content, difficulty).rewardCount; }
    int GetDungeonEpIDX(int content, int difficulty) const { return Of(content, difficulty).episode; }

private:
    // For an unknown pair the row is -1, which ElementAt casts to a huge position and answers with
    // the blank record. Don't keep the reference across a reload, which replaces the rows.
    const DungeonRecord& Of(int content, int difficulty) const { return Row(GetDungeonIDX(content, difficulty)); }
};

}  // namespace game
