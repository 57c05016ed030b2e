#pragma once

#include "engine/base/Math.h"

#include <memory>

class dtPathCorridor;

namespace engine {

class NavSurface;

// A place on the walkable ground and the way from it to a goal. With no surface the whole of space
// is walkable and every way is straight.
class NavRoute {
public:
    NavRoute();
    ~NavRoute();

    // Starts over, standing at the walkable point nearest to `position`.
    void Place(std::shared_ptr<const NavSurface> surface, Vec3 position);

    // The goal becomes the nearest point to `goal` that can be reached.
    void Plan(Vec3 goal);

    // Moves in a straight line, sliding along the edge of the ground where it is in the way.
    void MoveTo(Vec3 position);

    // The point to head for: the next bend, or the goal.
    Vec3 NextCorner();

    const NavSurface* Surface() const { return m_Surface.get(); }
    Vec3 Position() const { return m_Position; }
    Vec3 Goal() const { return m_Goal; }

private:
    unsigned FindNearest(Vec3& point) const;

    std::shared_ptr<const NavSurface> m_Surface;
    std::unique_ptr<dtPathCorridor> m_Corridor;
    Vec3 m_Position{0};
    Vec3 m_Goal{0};
};

}  // namespace engine
