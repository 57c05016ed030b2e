/*
 * Answers questions about raids by scanning the rows, since type and difficulty are columns and
 * not positions in the table.
 */
#include "game/tables/battles/RaidTable.h"

#include <algorithm>

namespace game {

int RaidTable::GetRaidTypeCnt() const
{
    int highest = 0;
    for (const RaidRecord& row : Rows())
        highest = std::max(highest, row.type);
    // Types count from 0, so a highest type of 4 gives 5. A type number without rows still counts,
    // and an empty table gives 1.
    return highest + 1;
}

int RaidTable::GetRaidDifficultyCnt(int type) const
{
    return CountRows(Rows(), [&](const RaidRecord& row) { return row.type == type; });
}

int RaidTable::GetRaidIDX(int type, int difficulty) const
{
    return Row(FindRow(Rows(), [&](const RaidRecord& row) { return row.type == type && row.difficulty == difficulty; }))
        .idx;
}

std::string RaidTable::GetRaidName(int type) const
{
    return GetText(Row(FindRow(Rows(), [&](const RaidRecord& row) { return row.type == type; })).name);
}

}  // namespace game
