/*
 * Opens a navigation mesh that is a single Detour tile. The constructor copies the bytes, checks
 * their length against the header's counts, and sets up the mesh and then the query on it; a
 * failure at any step throws.
 */
#include "engine/scene/NavSurface.h"

#include "engine/base/ContentError.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

// Detour trusts the counts in a tile's header, and would read past the end of one that is cut short.
bool IsWhole(const std::vector<unsigned char>& tile)
{
    // The header must fit before its counts can be read.
    if (tile.size() < sizeof(dtMeshHeader))
        return false;
    const auto& header = *reinterpret_cast<const dtMeshHeader*>(tile.data());
    return tile.size() == sizeof header + sizeof(Vec3) * header.vertCount + sizeof(Vec3) * header.detailVertCount +
                              sizeof(dtPoly) * header.polyCount + sizeof(dtLink) * header.maxLinkCount +
                              sizeof(dtPolyDetail) * header.detailMeshCount +
                              sizeof(std::uint32_t) * header.detailTriCount + sizeof(dtBVNode) * header.bvNodeCount +
                              sizeof(dtOffMeshConnection) * header.offMeshConCount;
}

}  // namespace

NavSurface::NavSurface(std::string_view bytes, const std::string& path)
    : m_Tile(bytes.begin(), bytes.end()),
      m_Mesh(std::make_unique<dtNavMesh>()),
      m_Query(std::make_unique<dtNavMeshQuery>()),
      m_Filter(std::make_unique<dtQueryFilter>())
{
    constexpr int SearchNodes = 2048;
    // The order matters: the length is checked before Detour reads the tile, and the query needs a
    // finished mesh. The flag 0 leaves the bytes to m_Tile, which is declared before the mesh and
    // so outlives it.
    if (!IsWhole(m_Tile) || dtStatusFailed(m_Mesh->init(m_Tile.data(), static_cast<int>(m_Tile.size()), 0)) ||
        dtStatusFailed(m_Query->init(m_Mesh.get(), SearchNodes)))
        throw ContentError({path}, "not a navigation mesh");
}

NavSurface::~NavSurface() = default;

}  // namespace engine
