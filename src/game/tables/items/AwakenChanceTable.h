#pragma once

#include "game/tables/Table.h"
#include "game/tables/items/ArtifactTable.h"

namespace game {

// The chance that awakening an artifact succeeds, by its grade and the step that it has reached. A load
// changes only the cells that its rows name.
class AwakenChanceTable {
public:
    static constexpr std::string_view TableName = "Awaken_Porbability";

    // A percentage.
    float GetAwaken_Porbability(int grade, int awaken) const
    {
        return ToPercent(static_cast<float>(ElementAt(ElementAt(m_PerMille, grade), awaken)));
    }

protected:
    void Load(const TableFile& file);

private:
    static constexpr int AwakeningSteps = 6;

    std::array<std::array<int, AwakeningSteps>, ArtifactGrades> m_PerMille{};
};

}  // namespace game
