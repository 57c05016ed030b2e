#pragma once

#include "engine/scene/Listed.h"

namespace engine {

class NavSurface;

// Gives agents the ground to walk on. Of several, the one switched on last holds.
class NavMesh : public Listed<NavMesh> {
public:
    explicit NavMesh(std::shared_ptr<const NavSurface> surface) : m_Surface(std::move(surface)) {}

    static std::shared_ptr<const NavSurface> Current() { return All().empty() ? nullptr : All().back()->m_Surface; }

private:
    std::shared_ptr<const NavSurface> m_Surface;
};

}  // namespace engine
