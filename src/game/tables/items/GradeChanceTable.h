#pragma once

#include "game/tables/AbilityType.h"
#include "game/tables/Table.h"

namespace game {

struct GradeChanceRecord {
    int idx = -1;
    int perMille = 0;

    void Columns(auto& read) { read(idx, perMille); }
};

// The chance that composing artifacts of a grade yields the next grade.
class GradeChanceTable : protected Table<GradeChanceRecord> {
public:
    static constexpr std::string_view TableName = "Grade_Porbability";

    // A percentage.
    float GetGrade_Porbability(int grade) const { return ToPercent(static_cast<float>(Row(grade).perMille)); }
};

}  // namespace game
