/*
 * Works out artifact prices from the table's first price and its step per level.
 */
#include "game/heroes/artifacts/ArtifactPrices.h"

#include "game/tables/CSVMgr.h"

namespace game {

ArtifactPrices ArtifactPrices::Of(int type)
{
    const CSVMgr& tables = Tables();
    return {.item = tables.GetArtifactPriceType(type),
            .first = tables.GetArtifactPriceValue(type),
            .perLevel = tables.GetArtifactAddPriceValue(type),
            .sellPrice = tables.GetArtifactSellPrice(type)};
}

// With first 100, perLevel 15 and divisor 2, four levels give (45 + 200) / 2 = 122, times 4 = 488,
// where the single prices 100, 115, 130 and 145 add up to 490. Level 0 gives 0.
double ArtifactPrices::SumUpTo(int enchant, int divisor) const
{
    const std::int64_t mean = (perLevel * (enchant - 1) + 2 * first) / divisor;
    return static_cast<double>(mean) * enchant;
}

}  // namespace game
