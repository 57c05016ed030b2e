#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// The walkable ground of one .nav file.
class NavSurface {
public:
    // Throws ContentError, naming `path`.
    NavSurface(std::string_view bytes, const std::string& path);
    ~NavSurface();

private:
    friend class NavRoute;

    std::vector<unsigned char> m_Tile;
    std::unique_ptr<dtNavMesh> m_Mesh;
    std::unique_ptr<dtNavMeshQuery> m_Query;
    std::unique_ptr<dtQueryFilter> m_Filter;
};

}  // namespace engine
