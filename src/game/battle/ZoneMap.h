#pragma once

#include "game/core/PrefsMgr.h"

namespace game {

using Cell = PrefsMgr::Cell;

// The places of a battle scene at which the party stops, and the headings that it takes between them.
class ZoneMap {
public:
    struct Zone {
        int number = 0;  // by which the tables know it
        Vec3 centre{0};
    };

    struct Step {
        Cell cell;
        int way = 0;
    };

    static constexpr int GridSize = 3;

    // Three by three zones around the origin, with the ways -x, +x, +z and -z.
    static ZoneMap Grid(float spacing);
    // The zones (0, 0), (0, 1) and so on, numbered from `firstNumber`, with one yaw for each way.
    static ZoneMap Path(const std::vector<Vec3>& centres, std::vector<float> yaws, int firstNumber = 0);

    const Zone& At(Cell cell) const { return m_Zones.at(cell.x).at(cell.y); }
    // Euler angles.
    Vec3 Heading(int way) const { return {0, m_Yaws.at(way), 0}; }

    // On the grid: a neighbour at random, but never the one that the party came from.
    static Step Wander(Cell from, Cell cameFrom);

private:
    std::vector<std::vector<Zone>> m_Zones;
    std::vector<float> m_Yaws;
};

}  // namespace game
