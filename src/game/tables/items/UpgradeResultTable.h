#pragma once

#include "game/tables/Table.h"
#include "game/tables/items/ArtifactTable.h"

namespace game {

struct UpgradeResultRecord {
    int idx = -1;
    int grade = -1;
    int artifact = -1;
    int weight = 0;

    void Columns(auto& read) { read(idx, grade, artifact, weight); }
    int List() const { return grade; }
};

// The artifacts that composing can yield at each grade.
class UpgradeResultTable : protected ListTable<UpgradeResultRecord, ArtifactGrades> {
public:
    static constexpr std::string_view TableName = "Upgrade_Result";

    // Draws an artifact type by weight; -1 for a grade that has none.
    int GetUpgrade_ResultID(int grade) const { return Row(grade, DrawRow(RowCount(grade))).artifact; }
};

}  // namespace game
