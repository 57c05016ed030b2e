/*
 * Follows a way over the ground with Detour's path corridor. Place sets the polygon that Plan
 * searches from, so it has to come first; after that NextCorner gives a heading and MoveTo takes a
 * step, the corridor following along. With no surface the corridor is left alone and the points
 * are used as given.
 */
#include "engine/scene/NavRoute.h"

#include "engine/scene/NavSurface.h"

#include <DetourPathCorridor.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace engine {
namespace {

constexpr int LongestPath = 256;  // in polygons

}  // namespace

NavRoute::NavRoute() : m_Corridor(std::make_unique<dtPathCorridor>())
{
    // Detour wants a path to be shorter than the corridor's room, so 256 polygons need room for
    // 257.
    m_Corridor->init(LongestPath + 1);
}

// Defined here because the header only declares dtPathCorridor, which must be complete to be
// deleted.
NavRoute::~NavRoute() = default;

void NavRoute::Place(std::shared_ptr<const NavSurface> surface, Vec3 position)
{
    m_Surface = std::move(surface);
    if (m_Surface) {
        // This also moves `position` on to the ground, so the lines below store the corrected
        // point.
        const dtPolyRef polygon = FindNearest(position);
        m_Corridor->reset(polygon, &position.x);
    }
    m_Position = m_Goal = position;
}

void NavRoute::Plan(Vec3 goal)
{
    if (!m_Surface) {
        m_Goal = goal;
        return;
    }
    const dtNavMeshQuery& query = *m_Surface->m_Query;
    const dtPolyRef last = FindNearest(goal);
    std::array<dtPolyRef, LongestPath> path;
    int length = 0;
    query.findPath(m_Corridor->getFirstPoly(), last, &m_Position.x, &goal.x, m_Surface->m_Filter.get(), path.data(),
                   &length, LongestPath);
    // With no path at all the goal is where the route stands, so a walk ends at once.
    m_Goal = length == 0 ? m_Position : goal;
    if (length == 0)
        return;
    // A path that stops short ends as near as the search could get, so the goal is pulled back on
    // to its last polygon.
    if (path[length - 1] != last)
        query.closestPointOnPoly(path[length - 1], &goal.x, &m_Goal.x, nullptr);
    m_Corridor->setCorridor(&m_Goal.x, path.data(), length);

    // The search goes from the middle of one edge to the next, and so may miss a straight way.
    m_Corridor->optimizePathVisibility(&m_Goal.x, glm::distance(m_Position, m_Goal), m_Surface->m_Query.get(),
                                       m_Surface->m_Filter.get());
}

void NavRoute::MoveTo(Vec3 position)
{
    if (!m_Surface) {
        m_Position = position;
        return;
    }
    m_Corridor->movePosition(&position.x, m_Surface->m_Query.get(), m_Surface->m_Filter.get());
    // The corridor may have stopped at an edge, so its own position counts, not the one asked for.
    m_Position = glm::make_vec3(m_Corridor->getPos());
}

Vec3 NavRoute::NextCorner()
{
    if (!m_Surface)
        return m_Goal;
    constexpr int Looked = 4;  // the start and a corner underfoot are among them, and are dropped
    std::array<Vec3, Looked> corners;
    std::array<unsigned char, Looked> flags;
    std::array<dtPolyRef, Looked> polygons;
    const int found = m_Corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), Looked,
                                              m_Surface->m_Query.get(), m_Surface->m_Filter.get());
    return found == 0 || (flags[0] & DT_STRAIGHTPATH_END) != 0 ? m_Goal : corners[0];
}

// Moves the point on to the ground and gives its polygon. Nearly always the small search succeeds.
unsigned NavRoute::FindNearest(Vec3& point) const
{
    const Vec3 wanted = point;
    dtPolyRef polygon = 0;
    // A point 0.8 above the ground is found by the small box, which reaches 1.1 up and down, but
    // is further than 0.1 away. The wide search then decides, as something nearer may lie beside
    // the small box.
    for (const float reach : {0.1f, 1000.0f}) {
        const Vec3 box(reach, reach + 1, reach);
        m_Surface->m_Query->findNearestPoly(&wanted.x, &box.x, m_Surface->m_Filter.get(), &polygon, &point.x);
        if (polygon != 0 && glm::distance(wanted, point) <= reach)
            break;
    }
    return polygon;
}

}  // namespace engine
