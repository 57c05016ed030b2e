/*
 * Holds the offers of the normal store, split into one list for each tab. StoreNormalRecord::List
 * names the tab that a row belongs to, and a row number then counts within that tab. The getters
 * by tab and row read one row directly, while those by product identifier go through Of, which
 * searches all tabs at each call. Both kinds return fields of the same records, but the name by
 * identifier has a fallback that the name by position lacks.
 */
#pragma once

#include "game/tables/stores/StoreOffer.h"

namespace game {

// Of scans the tabs from 0 to 4, and GetStore_NormalCnt reports this number, so a further tab
// needs a higher value here.
inline constexpr int StoreNormalTabs = 5;

struct StoreNormalRecord : StoreOffer {
    int tab = -1;
    int resetItem = -1, chargedItem = -1;
    int badge = 0;

    // The tab column stands between the head and the shared terms, which is why Head and Terms are
    // separate calls. The remaining columns follow in the order of the last read, with the two
    // fields of StoreOffer, textureIDX and buyText, before the badge.
    void Columns(auto& read)
    {
        Head(read);
        read(tab);
        Terms(read);
        read(resetItem, chargedItem, textureIDX, buyText, badge);
    }
    int List() const { return tab; }
};

// The rows of the normal store, by tab and position or by product identifier. A row may be limited by a
// purchase counter (RI, a ResetItem row) or by a ticket (CI, a ChargedItem row).
class StoreNormalTable : protected ListTable<StoreNormalRecord, StoreNormalTabs> {
public:
    static constexpr std::string_view TableName = "Store_Normal";

    // The number of tabs, not of rows; GetStore_NormalTabCnt gives the rows of one tab.
    static int GetStore_NormalCnt() { return StoreNormalTabs; }
    int GetStore_NormalTabCnt(int tab) const { return RowCount(tab); }

    std::string GetStore_NormalName(int tab, int row) const { return GetText(Row(tab, row).name); }
    std::string GetStore_NormalDescription(int tab, int row) const { return GetText(Row(tab, row).description); }
    int GetStore_NormalPriceIDX(int tab, int row) const { return Row(tab, row).priceIDX; }
    float GetStore_NormalPriceValue(int tab, int row, int price) const
    {
        return ElementAt(Row(tab, row).priceValue, price);
    }
    int GetStore_NormalPackageID(int tab, int row) const { return Row(tab, row).packageID; }
    // The reference leads into the table's own row, so copy the string if it has to outlive that
    // row.
    const std::string& GetStore_NormalProductID(int tab, int row) const { return Row(tab, row).productID; }
    int GetStore_NormalRI_IDX(int tab, int row) const { return Row(tab, row).resetItem; }
    int GetStore_NormalCI_IDX(int tab, int row) const { return Row(tab, row).chargedItem; }
    int GetStore_NormalTextureIDX(int tab, int row) const { return Row(tab, row).textureIDX; }
    TextId GetStore_NormalBuyTextIDX(int tab, int row) const { return Row(tab, row).buyText; }
    int GetStore_NormalUp(int tab, int row) const { return Row(tab, row).badge; }

    // Of several rows with one identifier, the last answers.
    std::string GetStore_NormalName(std::string_view product) const;
    float GetStore_NormalPriceValue(std::string_view product, int price) const;
    int GetStore_NormalPackageID(std::string_view product) const { return Of(product).packageID; }
    int GetStore_NormalRI_IDX(std::string_view product) const { return Of(product).resetItem; }
    int GetStore_NormalCI_IDX(std::string_view product) const { return Of(product).chargedItem; }
    TextId GetStore_NormalBuyTextIDX(std::string_view product) const { return Of(product).buyText; }

private:
    // Walks through all rows of all tabs without stopping early, and gives the row at (-1, -1) for
    // an identifier that no row has.
    const StoreNormalRecord& Of(std::string_view product) const;
};

}  // namespace game
