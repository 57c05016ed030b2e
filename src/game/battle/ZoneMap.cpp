/*
 * Lays out the zones of a battle, as a grid or as a single row, and picks random steps on the
 * grid. A way is an index shared by GridSteps and the yaws, so Grid lists its headings in the
 * order of the steps.
 */
#include "game/battle/ZoneMap.h"

#include "engine/device/Random.h"

namespace game {

namespace {

// Opposite ways stand in pairs.
constexpr std::array<Cell, 4> GridSteps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

bool IsOnGrid(Cell cell)
{
    return cell.x >= 0 && cell.x < ZoneMap::GridSize && cell.y >= 0 && cell.y < ZoneMap::GridSize;
}

ZoneMap::Step TakeStep(Cell from, int way)
{
    return {{from.x + GridSteps[way].x, from.y + GridSteps[way].y}, way};
}

}  // namespace

ZoneMap ZoneMap::Grid(float spacing)
{
    ZoneMap map;
    map.m_Yaws = {270, 90, 0, 180};
    map.m_Zones.resize(GridSize);
    for (int x = 0; x < GridSize; ++x) {
        // Cell (2, 1) gets number 7 and lies at (1, 0, 0) times the spacing; a cell's y runs along
        // z.
        for (int y = 0; y < GridSize; ++y)
            map.m_Zones[x].push_back({GridSize * x + y, Vec3(x - 1, 0, y - 1) * spacing});
    }
    return map;
}

ZoneMap ZoneMap::Path(const std::vector<Vec3>& centres, std::vector<float> yaws, int firstNumber)
{
    ZoneMap map;
    map.m_Yaws = std::move(yaws);
    std::vector<Zone>& zones = map.m_Zones.emplace_back();
    for (const Vec3 centre : centres)
        zones.push_back({firstNumber++, centre});
    return map;
}

ZoneMap::Step ZoneMap::Wander(Cell from, Cell cameFrom)
{
    while (true) {
        Step step = TakeStep(from, Dice().Range(0, static_cast<int>(GridSteps.size())));
        // Flipping the lowest bit swaps a way with its pair: from (0, 1), way 0 would lead off to
        // (-1, 1), so way 1 leads to (1, 1). Each cell has at least two neighbours, so there is
        // one other than cameFrom to find.
        if (!IsOnGrid(step.cell))
            step = TakeStep(from, step.way ^ 1);
        if (step.cell.x != cameFrom.x || step.cell.y != cameFrom.y)
            return step;
    }
}

}  // namespace game
