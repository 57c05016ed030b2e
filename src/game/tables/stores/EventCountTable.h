#pragma once

#include "game/tables/Table.h"

namespace game {

// The prices are in diamonds.
enum class EventCount {
    GachaItemAmount = 0,
    SecretStoreChangePrice = 1,
    DungeonEntryPrice = 2,
    TowerDoublingPrice = 4
};

struct EventCountRecord {
    int idx = -1;
    int count = 0;

    void Columns(auto& read) { read(idx, count); }
};

// The few amounts and prices that belong to no other table.
class EventCountTable : protected Table<EventCountRecord> {
public:
    static constexpr std::string_view TableName = "Event_Count";

    int GetEvent_Count(EventCount which) const { return Row(static_cast<int>(which)).count; }
};

}  // namespace game
