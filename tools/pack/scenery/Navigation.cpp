/*
 * Marks the cells of a height field that lie on or beside a road, lets Recast turn them into
 * polygons, and has Detour pack those into one tile, returned as bytes. Each stage needs the
 * result of the one before, and Require ends the bake with an exception as soon as one fails.
 */
#include "pack/scenery/Navigation.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pack {
namespace {

constexpr float CellSize = 0.1F;
constexpr float CellHeight = 0.1F;
constexpr int Headroom = 6;           // in cells
constexpr int Climb = 2;              // in cells
constexpr float OutlineError = 1.2F;  // in cells
// Detour's query filters match polygons by their flag bits, so this must not be zero.
constexpr unsigned short Walkable = 1;

// Recast and Detour objects have their own free functions; holding them this way releases them
// also when Require throws.
template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot build a navigation mesh");
}

// The ground is level, so it is entered cell by cell instead of being rasterised from triangles.
Owned<rcHeightfield> MarkWalkable(rcContext& context, const Land& land)
{
    // Twice the verge leaves a rim of unmarked cells around the walkable ones, which end at one
    // verge.
    const Area area = land.Extent().Grown(2 * Land::Verge);
    const glm::ivec2 cells(area.Size() / CellSize);
    const glm::vec3 low{area.min.x, -CellHeight, area.min.y};  // the top of the first cell is the ground
    const glm::vec3 high{area.max.x, 1, area.max.y};

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells.x, cells.y, glm::value_ptr(low), glm::value_ptr(high), CellSize,
                                CellHeight));
    // A cell counts by its centre. Nothing later shrinks the area by a unit's radius, so the verge
    // is the limit for a unit's centre.
    for (int z = 0; z < cells.y; ++z)
        for (int x = 0; x < cells.x; ++x)
            if (land.Distance(area.min + CellSize * (glm::vec2(x, z) + 0.5F)) < Land::Verge)
                Require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, Climb));
    return field;
}

Owned<rcPolyMesh> Polygonise(rcContext& context, rcHeightfield& field)
{
    const Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, Headroom, Climb, field, *compact));
    Require(rcBuildDistanceField(&context, *compact));
    // The zeros mean no border, and no region dropped or merged for being small.
    Require(rcBuildRegions(&context, *compact, 0, 0, 0));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *compact, OutlineError, 0, *contours));

    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh));
    // Recast leaves the flags at zero, so they have to be filled in before Detour copies them.
    std::fill_n(mesh->flags, mesh->npolys, Walkable);
    return mesh;
}

}  // namespace

std::string BakeNavigation(const Land& land)
{
    // False turns off Recast's logging and timers.
    rcContext context(false);
    // The height field is a temporary that is freed after this line; the polygon mesh keeps no
    // reference to it.
    const Owned<rcPolyMesh> mesh = Polygonise(context, *MarkWalkable(context, land));

    dtNavMeshCreateParams tile{.verts = mesh->verts,
                               .vertCount = mesh->nverts,
                               .polys = mesh->polys,
                               .polyFlags = mesh->flags,
                               .polyAreas = mesh->areas,
                               .polyCount = mesh->npolys,
                               .nvp = mesh->nvp,
                               .walkableHeight = Headroom * CellHeight,
                               .walkableClimb = Climb * CellHeight,
                               .cs = CellSize,
                               .ch = CellHeight,
                               .buildBvTree = true};
    rcVcopy(tile.bmin, mesh->bmin);
    rcVcopy(tile.bmax, mesh->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    const Owned<void> owner(data, dtFree);
    // The bytes are copied by length, zeros included, before `owner` frees the buffer.
    return {data, data + size};
}

}  // namespace pack
