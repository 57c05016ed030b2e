/*
 * Keeps a grid of colours over a piece of ground, which callers paint, add to, blur and read back.
 * Cells lie row by row in one vector, and the point of cell (x, y) is the origin plus Cell times
 * (x, y). Painting and testing go through ForCells, which cuts the work to the grid, while reading
 * goes through At, which gives black outside it. Callers can therefore pass points and shapes that
 * lie partly or wholly off the raster.
 */
#include "pack/scenery/Raster.h"

namespace pack {
namespace {

// Twice the signed area of the triangle, so the sign tells on which side of the line the point
// lies. From (0, 0) to (1, 0), the point (0, 1) gives 1 and (0, -1) gives -1.
float Side(glm::vec2 from, glm::vec2 to, glm::vec2 point)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

// The size is cut down to whole cells. The members must stay declared in this order, since the
// cell count is taken from m_Size.
Raster::Raster(const Area& area)
    : m_Origin(area.min), m_Size(area.Size() / Cell), m_Cells(m_Size.x * m_Size.y, glm::vec3{0})
{}

template <typename Visit>
void Raster::ForCells(const Area& area, Visit visit) const
{
    // Rounding picks the nearest cell: 0.3 from the origin is 2.4 cells and gives cell 2. An area
    // wholly outside leaves first beyond last, so nothing is visited.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::round((area.min - m_Origin) / Cell)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::round((area.max - m_Origin) / Cell)), m_Size - 1);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            visit(y * m_Size.x + x, m_Origin + Cell * glm::vec2(x, y));
}

glm::vec3 Raster::At(glm::ivec2 cell) const
{
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < m_Size.x && cell.y < m_Size.y;
    return inside ? m_Cells[cell.y * m_Size.x + cell.x] : glm::vec3{0};
}

glm::vec3 Raster::Sample(glm::vec2 point) const
{
    // Blends the four cells around the point. A point 0.3125 from the origin lies at 2.5 cells and
    // takes half of cell 2 and half of cell 3.
    const glm::vec2 place = (point - m_Origin) / Cell;
    const glm::ivec2 cell(glm::floor(place));
    const glm::vec2 share = glm::fract(place);
    return glm::mix(glm::mix(At(cell), At(cell + glm::ivec2{1, 0}), share.x),
                    glm::mix(At(cell + glm::ivec2{0, 1}), At(cell + 1), share.x), share.y);
}

void Raster::Add(glm::vec2 point, const glm::vec3& value)
{
    ForCells({point, point}, [&](int index, glm::vec2) { m_Cells[index] += value; });
}

void Raster::FillTriangle(const std::array<glm::vec2, 3>& corners)
{
    const glm::vec2 a = corners[0];
    const glm::vec2 b = corners[1];
    const glm::vec2 c = corners[2];
    // Multiplying by the triangle's own turn makes both windings work. A triangle without area,
    // such as an upright wall seen from above, has a turn of 0 and fills nothing.
    const float turn = Side(a, b, c);
    ForCells({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, [&](int index, glm::vec2 point) {
        if (turn * Side(a, b, point) > 0 && turn * Side(b, c, point) > 0 && turn * Side(c, a, point) > 0)
            m_Cells[index] = glm::vec3{1};
    });
}

void Raster::FillDisc(glm::vec2 centre, float radius)
{
    ForCells({centre - radius, centre + radius}, [&](int index, glm::vec2 point) {
        if (glm::distance(point, centre) <= radius)
            m_Cells[index] = glm::vec3{1};
    });
}

bool Raster::IsClear(glm::vec2 centre, float radius) const
{
    bool clear = true;
    ForCells({centre - radius, centre + radius}, [&](int index, glm::vec2 point) {
        // One channel is enough, as the fills paint all three. Ground off the raster counts as
        // clear.
        if (m_Cells[index].x > 0 && glm::distance(point, centre) <= radius + Cell)
            clear = false;
    });
    return clear;
}

// Two box blurs each way come close to a bell curve.
void Raster::Blur(float radius)
{
    // Half the radius in cells, but at least one: a radius of 1 gives a reach of 4, which is a box
    // of 9 cells.
    const int reach = std::max(static_cast<int>(radius / Cell / 2), 1);
    for (const glm::ivec2 direction : {glm::ivec2{1, 0}, {0, 1}, {1, 0}, {0, 1}})
        BlurAlong(direction, reach);
}

void Raster::BlurAlong(glm::ivec2 direction, int reach)
{
    // The averages go into a second vector, since neighbours still need the old values. Cells
    // beyond the edge count as black, so the rim darkens.
    std::vector<glm::vec3> blurred;
    blurred.reserve(m_Cells.size());
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            glm::vec3 sum{0};
            for (int step = -reach; step <= reach; ++step)
                sum += At(glm::ivec2{x, y} + step * direction);
            blurred.push_back(sum / static_cast<float>(2 * reach + 1));
        }
    }
    m_Cells = std::move(blurred);
}

}  // namespace pack
