/*
 * Collects the first row of each achievement chain while loading, so that finding a chain's start
 * later needs no search.
 */
#include "game/tables/goals/AchievePermanentTable.h"

#include "game/tables/TableLoading.h"

namespace game {

int AchievePermanentTable::AchievePermanentHasType(AchievementType type) const
{
    return FindRow(Rows(), [&](const AchievePermanentRecord& row) { return row.type == type; });
}

void AchievePermanentTable::Load(const TableFile& file)
{
    Table::Load(file);
    // Without this, loading a second time would list the starts twice.
    m_Starts.clear();
    for (const AchievePermanentRecord& row : Rows()) {
        if (row.start)
            m_Starts.push_back(row.idx);
    }
}

}  // namespace game
