/*
 * Looks up daily store rows by product identifier: RowOf finds the position, and the getters by
 * position do the rest.
 */
#include "game/tables/stores/StoreDailyTable.h"

namespace game {

float StoreDailyTable::GetStore_DailyPriceValue(std::string_view product, int price) const
{
    return GetStore_DailyPriceValue(RowOf(product), price);
}

int StoreDailyTable::RowOf(std::string_view product) const
{
    return FindRow(Rows(), [&](const StoreDailyRecord& row) { return row.productID == product; });
}

}  // namespace game
