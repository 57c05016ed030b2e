#pragma once

#include "game/tables/Table.h"

namespace game {

struct ResetItemRecord {
    int idx = -1;
    int max = 0;
    int reset = 0;

    void Columns(auto& read) { read(idx, max, reset); }
};

// The purchase counters: how far each may count, and the kind of period after which the server resets it.
class ResetItemTable : protected Table<ResetItemRecord> {
public:
    static constexpr std::string_view TableName = "ResetItem";

    int GetResetItemCnt() const { return RowCount(); }
    int GetResetItemMax(int counter) const { return Row(counter).max; }
    int GetResetItemReset(int counter) const { return Row(counter).reset; }
};

}  // namespace game
