#pragma once

#include "game/tables/Table.h"

namespace game {

// The inventory lists pieces, materials and usable items, and no other type.
enum class ItemType { None = -1, Currency, Piece, Material, Usable };

struct ItemRecord : NamedRecord {
    ItemType type = ItemType::None;
    int sellIDX = -1, sellPrice = 0;

    void Columns(auto& read)
    {
        Head(read);
        read(type, sellIDX, sellPrice);
    }
};

// Everything of which the player holds an amount, and which item it fetches when sold.
class ItemTable : protected Table<ItemRecord> {
public:
    static constexpr std::string_view TableName = "item";

    int GetItemCnt() const { return RowCount(); }
    std::string GetItemName(int item) const { return GetText(Row(item).name); }
    std::string GetItemDescription(int item) const { return GetText(Row(item).description); }
    ItemType GetItemType(int item) const { return Row(item).type; }
    int GetItemSellIDX(int item) const { return Row(item).sellIDX; }
    int GetItemSellPrice(int item) const { return Row(item).sellPrice; }
};

}  // namespace game
