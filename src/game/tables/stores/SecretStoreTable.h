#pragma once

#include "game/core/Reward.h"
#include "game/tables/Table.h"

namespace game {

// The two lists of each tab. Fixed entries are in every offer and never run out; limited ones are drawn
// for the slots that remain.
namespace SecretStoreList {
inline constexpr int Fixed = 0;
inline constexpr int Limited = 1;
inline constexpr int Count = 2;
}  // namespace SecretStoreList

inline constexpr int SecretStoreTabCount = 1;

struct SecretStoreRecord {
    int idx = -1;
    TextId name = TextId::None;
    int tab = -1;
    int priceIDX = -1, priceValue = 0, discountPercent = 0;
    int productSort = 0;  // other than 0 for a highlighted slot
    RewardColumns product;
    int list = -1;
    int countLimit = 0;
    int weight = 0;

    void Columns(auto& read)
    {
        read(idx, name, tab, priceIDX, priceValue, discountPercent, productSort, product, list, countLimit, weight);
    }
    int List() const { return ListOf(tab, list); }

    static int ListOf(int tab, int list)
    {
        const bool exists = tab >= 0 && tab < SecretStoreTabCount && list >= 0 && list < SecretStoreList::Count;
        return exists ? tab * SecretStoreList::Count + list : -1;
    }
};

// What the secret store can offer. An entry stands in its list as often as its weight says, and saved
// offers name it by that position.
class SecretStoreTable : protected ListTable<SecretStoreRecord, SecretStoreTabCount * SecretStoreList::Count> {
public:
    static constexpr std::string_view TableName = "Secret_Store";

    static int GetSecret_StoreTab() { return SecretStoreTabCount; }
    int GetSecret_StoreListCnt(int tab, int list) const { return RowCount(SecretStoreRecord::ListOf(tab, list)); }
    int GetSecret_StoreCnt(int tab) const { return GetSecret_StoreListCnt(tab, SecretStoreList::Fixed); }

    // Draws one of the limited entries, and tells how often one can be bought.
    int GetSecret_StoreNum(int tab) const { return DrawRow(GetSecret_StoreListCnt(tab, SecretStoreList::Limited)); }
    int GetSecret_StoreCount(int tab, int num) const
    {
        return GetSecret_Store(tab, SecretStoreList::Limited, num).countLimit;
    }

    const SecretStoreRecord& GetSecret_Store(int tab, int list, int num) const
    {
        return Row(SecretStoreRecord::ListOf(tab, list), num);
    }
    std::string GetSecret_StoreName(int tab, int list, int num) const
    {
        return GetText(GetSecret_Store(tab, list, num).name);
    }
    int GetSecret_StoreProductSort(int tab, int list, int num) const
    {
        return GetSecret_Store(tab, list, num).productSort;
    }
    RewardType GetSecret_StoreProductType(int tab, int list, int num) const
    {
        return GetSecret_Store(tab, list, num).product.type;
    }
    int GetSecret_StoreProductID(int tab, int list, int num) const
    {
        return GetSecret_Store(tab, list, num).product.id;
    }
    int GetSecret_StoreProductCount(int tab, int list, int num) const
    {
        return GetSecret_Store(tab, list, num).product.count;
    }
    int GetSecret_StorePriceIDX(int tab, int list, int num) const { return GetSecret_Store(tab, list, num).priceIDX; }
    int GetSecret_StorePriceValue(int tab, int list, int num) const
    {
        return GetSecret_Store(tab, list, num).priceValue;
    }
};

}  // namespace game
