/*
 * Answers for normal store rows by product identifier, with Of as the search behind each getter.
 */
#include "game/tables/stores/StoreNormalTable.h"

namespace game {

std::string StoreNormalTable::GetStore_NormalName(std::string_view product) const
{
    constexpr TextId FirstText{0};
    const TextId name = Of(product).name;
    // A row whose name is None shows text 0 instead.
    return GetText(name == TextId::None ? FirstText : name);
}

float StoreNormalTable::GetStore_NormalPriceValue(std::string_view product, int price) const
{
    return ElementAt(Of(product).priceValue, price);
}

const StoreNormalRecord& StoreNormalTable::Of(std::string_view product) const
{
    // Row(-1, -1) stands in when nothing matches, so the pointer is never null. The scan does not
    // stop at a match: a product in tabs 0 and 3 gives the row in tab 3.
    const StoreNormalRecord* last = &Row(-1, -1);
    for (int tab = 0; tab < StoreNormalTabs; ++tab) {
        for (const StoreNormalRecord& row : Rows(tab)) {
            if (row.productID == product)
                last = &row;
        }
    }
    return *last;
}

}  // namespace game
