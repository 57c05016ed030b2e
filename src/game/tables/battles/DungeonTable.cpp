/*
 * Answers the dungeon questions that need a scan of the rows or some work on the weekday bits. The
 * getters that take a content type and a difficulty first find the row, then read it as the others
 * do.
 */
#include "game/tables/battles/DungeonTable.h"

#include "text/common.h"

#include <set>

namespace game {

int DungeonTable::GetDungeonContentCount() const
{
    // A content type has a row for each difficulty, so the set counts it once: 0, 0, 2 make two.
    std::set<int> contents;
    for (const DungeonRecord& row : Rows())
        contents.insert(row.content);
    return static_cast<int>(contents.size());
}

int DungeonTable::GetDungeonDifficultyCount(int content) const
{
    return CountRows(Rows(), [&](const DungeonRecord& row) { return row.content == content; });
}

int DungeonTable::GetDungeonIDX(int content, int difficulty) const
{
    return FindRow(Rows(),
                   [&](const DungeonRecord& row) { return row.content == content && row.difficulty == difficulty; });
}

std::string DungeonTable::GetDungeonDifficultyName(int difficulty)
{
    constexpr std::array names{Text::DifficultyEasy, Text::DifficultyNormal, Text::DifficultyHard};
    return static_cast<size_t>(difficulty) < names.size() ? GetText(names[difficulty]) : "Unknwon Difficulty";
}

bool DungeonTable::GetDungeonEnableEntrance(int row, int weekday) const
{
    constexpr unsigned FlagBits = 32;
    // The remainder keeps the shift below the width of the word, beyond which it is undefined.
    // Weekday 2 tests the bit worth 4, Tuesday.
    return (static_cast<unsigned>(Row(row).entranceFlag) >> (weekday % FlagBits) & 1) != 0;
}

std::string DungeonTable::GetDungeonDescription(int content, int difficulty) const
{
    return GetText(Of(content, difficulty).description);
}

DungeonEntranceFlag DungeonTable::GetDungeonEntranceFlag(int content, int difficulty) const
{
    return Of(content, difficulty).entranceFlag;
}

bool DungeonTable::GetDungeonEnableEntrance(int content, int difficulty, int weekday) const
{
    return GetDungeonEnableEntrance(GetDungeonIDX(content, difficulty), weekday);
}

}  // namespace game
