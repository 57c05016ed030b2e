#pragma once

#include "game/tables/items/ItemTable.h"

namespace game {

// One thing in the inventory.
struct InventoryEntry {
    ItemType type = ItemType::None;  // None for an artifact
    int id = -1;                     // the artifact's id, or the item's row
    bool isNew = false;

    bool IsArtifact() const { return type == ItemType::None; }
};

}  // namespace game
