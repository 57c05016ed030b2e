/*
 * Reads the scenery recipes, makes a plan of each `map` statement and writes three files for each
 * plan: a model, a navigation mesh and a prefab. Plans are built one after another, then the maps
 * are packed in parallel while sharing one shape library. Within a map the land comes first, since
 * props, lighting, ground and navigation all build on it.
 */
#include "pack/scenery/SceneryStep.h"

#include "pack/Context.h"
#include "pack/mesh/Gltf.h"
#include "pack/scenery/Chunks.h"
#include "pack/scenery/Ground.h"
#include "pack/scenery/Lighting.h"
#include "pack/scenery/MapPrefab.h"
#include "pack/scenery/Navigation.h"
#include "pack/scenery/Props.h"

namespace pack {
namespace {

constexpr const char* Folder = "content/art/scenery";

void PackMap(Context& context, const Plan& plan, const ShapeLibrary& library)
{
    const Land land(plan);
    Mesh map = BuildProps(plan, land, library);
    // The lighting is set up while the mesh holds props alone. The ground joins afterwards and is
    // baked along with them.
    const Lighting lighting(plan.Get("air"), land, map);
    map.Append(BuildGround(plan, land));
    lighting.Bake(map);

    context.Write(ModelPath(plan), EncodeGlb(CutIntoChunks(map, land.Extent())));
    context.Write(NavigationPath(plan), BakeNavigation(land));
    context.Write("Prefab/" + plan.Name() + ".xml", WriteMapPrefab(plan, land));
}

void PackScenery(Context& context)
{
    ShapeLibrary library(Material::Flat);
    const std::vector<Statement> statements = library.Add(ReadRecipes(context, Folder));

    std::vector<Plan> plans;
    for (const Statement& statement : statements) {
        // Each plan gets the whole list and picks its blocks by name, so a layout may stand after
        // the map that uses it.
        if (statement.kind == "map")
            plans.emplace_back(statement, statements, library.Globals());
        else if (statement.kind != "layout" && statement.kind != "theme")
            statement.Fail("expected a part, a layout, a theme or a map");
    }
    ParallelFor(plans.size(), [&](size_t index) { PackMap(context, plans[index], library); });
}

}  // namespace

Step SceneryStep()
{
    return {.name = "scenery", .inputs = {Folder, "tools/pack/scenery", "tools/pack/mesh"}, .run = PackScenery};
}

}  // namespace pack
