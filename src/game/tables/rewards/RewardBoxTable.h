#pragma once

#include "game/tables/Table.h"

namespace game {

struct RewardBoxRecord : NamedRecord {
    void Columns(auto& read) { Head(read); }
};

// The names of the reward boxes. A box's number is also the reward group that it draws from.
class RewardBoxTable : protected Table<RewardBoxRecord> {
public:
    static constexpr std::string_view TableName = "RewardBox";

    int GetRewardBoxCnt() const { return RowCount(); }
    std::string GetRewardBoxName(int box) const { return GetText(Row(box).name); }
    std::string GetRewardBoxDescription(int box) const { return GetText(Row(box).description); }
};

}  // namespace game
