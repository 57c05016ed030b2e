/*
 * Fills the awakening chances from the rows of a table file.
 */
#include "game/tables/items/AwakenChanceTable.h"

#include "game/tables/TableLoading.h"

namespace game {

void AwakenChanceTable::Load(const TableFile& file)
{
    // The rows go into a copy, which replaces m_PerMille only after the last row has been handled.
    auto cells = m_PerMille;
    file.ForEachRow([&](TableRow& row) {
        int idx = 0, grade = 0, awaken = 0, perMille = 0;
        row(idx, grade, awaken, perMille);
        PlaceFor(row, PlaceFor(row, cells, grade), awaken) = perMille;
    });
    m_PerMille = cells;
}

}  // namespace game
