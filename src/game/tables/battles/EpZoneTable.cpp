/*
 * Finds the first row whose battle, key and zone all match, or -1.
 */
#include "game/tables/battles/EpZoneTable.h"

namespace game {

int EpZoneTable::GetEpZoneIDX(ZoneContent content, int key, int zone) const
{
    return FindRow(
        Rows(), [&](const EpZoneRecord& row) { return row.content == content && row.key == key && row.zone == zone; });
}

}  // namespace game
