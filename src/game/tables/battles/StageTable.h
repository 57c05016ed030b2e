#pragma once

#include "game/tables/Table.h"

namespace game {

enum class StageStep { Skip, Fight, Walk };

inline constexpr int StageStepCount = 8;

struct StageRecord {
    int idx = -1;
    int loop = 0;
    std::array<StageStep, StageStepCount> steps{};

    void Columns(auto& read) { read(idx, loop, steps); }
};

// The steps of each stage. The rows that are played once come first; the looping ones repeat for ever after.
class StageTable : protected Table<StageRecord> {
public:
    static constexpr std::string_view TableName = "Stage";

    int GetStageCount() const { return RowCount(); }
    int GetLoopStageCount() const
    {
        return CountRows(Rows(), [](const StageRecord& row) { return row.loop != 0; });
    }
    int GetNonLoopStageCount() const { return GetStageCount() - GetLoopStageCount(); }
    StageStep GetStageStep(int stage, int step) const { return ElementAt(Row(stage).steps, step); }
};

}  // namespace game
