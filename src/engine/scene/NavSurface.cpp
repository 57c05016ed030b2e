#include "engine/scene/NavSurface.h"

#include "engine/base/ContentError.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {

NavSurface::NavSurface(std::string_view bytes, const std::string& path)
    : m_Tile(bytes.begin(), bytes.end()),
      m_Mesh(std::make_unique<dtNavMesh>()),
      m_Query(std::make_unique<dtNavMeshQuery>()),
      m_Filter(std::make_unique<dtQueryFilter>())
{
    constexpr int SearchNodes = 2048;
    if (m_Tile.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(m_Mesh->init(m_Tile.data(), static_cast<int>(m_Tile.size()), 0)) ||
        dtStatusFailed(m_Query->init(m_Mesh.get(), SearchNodes)))
        throw ContentError({path}, "not a navigation mesh");
}

NavSurface::~NavSurface() = default;

}  // namespace engine
