/*
 * Holds the offers of the daily store and answers for them in two ways. The getters that take a
 * row number read that row directly; those that take a product identifier first search for its
 * position with RowOf. The search compares identifiers row by row at each call, so a caller that
 * needs several fields does better to keep the position.
 */
#pragma once

#include "game/tables/stores/StoreOffer.h"

namespace game {

struct StoreDailyRecord : StoreOffer {
    int dailyCount = 0;

    void Columns(auto& read)
    {
        Head(read);
        Terms(read);
        // textureIDX and buyText belong to StoreOffer but are read here, because the dailyCount
        // column stands between them and the shared terms.
        read(dailyCount, textureIDX, buyText);
    }
};

// The rows of the daily store, whose packages are delivered for a number of days, by position or by
// product identifier.
class StoreDailyTable : protected Table<StoreDailyRecord> {
public:
    static constexpr std::string_view TableName = "Store_Daily";

    int GetStore_DailyCnt() const { return RowCount(); }

    std::string GetStore_DailyName(int row) const { return GetText(Row(row).name); }
    std::string GetStore_DailyDescription(int row) const { return GetText(Row(row).description); }
    int GetStore_DailyPriceIDX(int row) const { return Row(row).priceIDX; }
    // The price argument picks one of the row's several price values; it is not an amount.
    float GetStore_DailyPriceValue(int row, int price) const { return ElementAt(Row(row).priceValue, price); }
    int GetStore_DailyPackageID(int row) const { return Row(row).packageID; }
    const std::string& GetStore_DailyProductID(int row) const { return Row(row).productID; }
    int GetStore_DailyDailyCount(int row) const { return Row(row).dailyCount; }
    int GetStore_DailyTextureIDX(int row) const { return Row(row).textureIDX; }
    TextId GetStore_DailyBuyTextIDX(int row) const { return Row(row).buyText; }

    // Of several rows with one identifier, the first answers.
    bool CheckStore_Daily(std::string_view product) const { return RowOf(product) >= 0; }
    std::string GetStore_DailyName(std::string_view product) const { return GetStore_DailyName(RowOf(product)); }
    float GetStore_DailyPriceValue(std::string_view product, int price) const;
    // An unknown product passes a negative position on to Row. Ask CheckStore_Daily first where
    // that case matters.
    int GetStore_DailyPackageID(std::string_view product) const { return Row(RowOf(product)).packageID; }
    int GetStore_DailyDailyCount(std::string_view product) const { return Row(RowOf(product)).dailyCount; }
    TextId GetStore_DailyBuyTextIDX(std::string_view product) const { return Row(RowOf(product)).buyText; }

private:
    // The position of the first row with this identifier, or a negative number if there is none.
    int RowOf(std::string_view product) const;
};

}  // namespace game
