#pragma once

#include "game/tables/Table.h"

namespace game {

struct ChargedItemRecord {
    int idx = -1;
    int chargeMax = 0;
    double chargeTime = 0;

    void Columns(auto& read) { read(idx, chargeMax, chargeTime); }
};

// The tickets that come back by themselves: how many can be held, and the seconds that one takes.
class ChargedItemTable : protected Table<ChargedItemRecord> {
public:
    static constexpr std::string_view TableName = "ChargedItem";

    int GetChargedItemCnt() const { return RowCount(); }
    int GetChargedItemMax(int ticket) const { return Row(ticket).chargeMax; }
    double GetChargedItemTime(int ticket) const { return Row(ticket).chargeTime; }
};

}  // namespace game
