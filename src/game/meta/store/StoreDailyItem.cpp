/*
 * Loads a daily row into the offer and switches the card between buyable and still running. The
 * offer has to be set before Update, which looks up the daily state by its package.
 */
#include "game/meta/store/StoreDailyItem.h"

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/meta.h"

namespace game {

void StoreDailyItem::SetScreen()
{
    const CSVMgr& tables = Tables();
    const int row = GetNum();
    // resetItem and chargedItem keep their -1, so Deliver touches no counter and no ticket for
    // these rows.
    m_Offer = {.package = tables.GetStore_DailyPackageID(row),
               .productID = tables.GetStore_DailyProductID(row),
               .priceIDX = tables.GetStore_DailyPriceIDX(row),
               .priceValue = tables.GetStore_DailyPriceValue(row, 0),
               .dailyCount = tables.GetStore_DailyDailyCount(row),
               .buyText = tables.GetStore_DailyBuyTextIDX(row)};
    Describe(tables.GetStore_DailyName(row), tables.GetStore_DailyDescription(row),
             tables.GetStore_DailyTextureIDX(row));
    Update();
}

void StoreDailyItem::Update()
{
    if (Player().CheckStoreDaily(m_Offer.package)) {
        SetTag({});
        ShowPrice(true, Text::StoreFree);
    } else {
        SetTag(Format(Text::StoreDaysLeft, Player().GetStoreDailyCnt(m_Offer.package)));
        ShowInsteadOfPrice(false, Text::StoreSoldOut);
    }
}

}  // namespace game
