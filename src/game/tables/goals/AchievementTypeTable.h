#pragma once

#include "game/tables/Table.h"

namespace game {

struct AchievementTypeRecord {
    int idx = -1;

    void Columns(auto& read) { read(idx); }
};

// One row for each progress counter. Only their number matters.
class AchievementTypeTable : protected Table<AchievementTypeRecord> {
public:
    static constexpr std::string_view TableName = "Achievement_Type";

    int GetAchievementCnt() const { return RowCount(); }
};

}  // namespace game
