#pragma once

#include "game/tables/Table.h"

#include <limits>

namespace game {

struct PlayerLvRecord {
    int idx = -1;
    int needExp = std::numeric_limits<int>::max();

    void Columns(auto& read) { read(idx, needExp); }
};

// The experience that each account level needs to reach the next. No amount is enough for a level outside it.
class PlayerLvTable : protected Table<PlayerLvRecord> {
public:
    static constexpr std::string_view TableName = "Player_Lv";

    int GetPlayerMaxLv() const { return RowCount() - 1; }
    int GetPlayerNeedExp(int lv) const { return Row(lv).needExp; }
};

}  // namespace game
