/*
 * Builds ground, props, baked light and navigation from map recipes and measures the results. Most
 * tests use Map, a small road with one corner, to which each adds the statements it is about; the
 * last one reads the game's own scenery relative to the working directory. Land, made from the
 * Plan, is what the later stages share: it tells them where the road runs. Walks are found by
 * handing the baked navigation data to Detour, as FindWay does.
 */
#include "pack/Context.h"
#include "pack/scenery/Chunks.h"
#include "pack/scenery/Ground.h"
#include "pack/scenery/Lighting.h"
#include "pack/scenery/Navigation.h"
#include "pack/scenery/Props.h"

#include <DetourNavMeshQuery.h>
#include <gmock/gmock.h>

namespace pack {
namespace {

// A road that runs along x and turns a corner, with whatever else a test adds from line 5 on.
struct Map {
    explicit Map(const std::string& more = "")
        : statements(ParseRecipe("map test/test0 Corner\nlayout Corner {\nway -4,0 0,0 0,4 radius=.5\n"
                                 "ground color=#00ff00 ragged=0; air light=#ffffff shade=#404040\n" +
                                     more + "\n}",
                                 "test.recipe"))
    {}

    Mesh Props() const { return BuildProps(plan, land, ShapeLibrary(Material::Flat)); }

    // The order of these members matters: plan is built from statements, and land from plan.
    std::vector<Statement> statements;
    Plan plan{statements.front(), statements, {}};
    Land land{plan};
};

// Area of the triangles as projected on the ground. Those that face down count as negative and
// upright ones as nothing, and a triangle's first corner decides whether it counts.
float AreaFromAbove(const Mesh& mesh, const std::function<bool(const Vertex&)>& counts)
{
    double area = 0;
    for (const Triangle& triangle : mesh.triangles) {
        const auto corner = [&](int i) { return mesh.vertices[triangle.corners[i]].position; };
        if (counts(mesh.vertices[triangle.corners[0]]))
            area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    return static_cast<float>(area);
}

TEST(Scenery, CoatsFollowTheRoadAndNoChunkLosesGround)
{
    const Map map("coat on=road color=#ff0000");
    const Mesh ground = BuildGround(map.plan, map.land);

    Mesh joined;
    for (const Mesh& chunk : CutIntoChunks(ground, map.land.Extent()))
        joined.Append(chunk);
    // A chunk that lost triangles or held them twice would change the sum.
    const glm::vec3 size = ground.Measure().Size();
    EXPECT_NEAR(AreaFromAbove(joined, [](const Vertex&) { return true; }), size.x * size.z, 0.5);
    // The road is all within .5 of its middle line: two arms of 4 by 1, less .25 where they
    // overlap, plus .196 for the rounded outer corner and .785 for the two round ends, makes 8.73.
    EXPECT_NEAR(AreaFromAbove(joined, [](const Vertex& vertex) { return vertex.color.r == 1; }), 8.73, 0.15);
}

TEST(Scenery, ScatteredPropsKeepOffTheRoadAndOutOfTheCamerasWay)
{
    const Map map("scatter density=3 from=.5 to=5 gap=.1 scale=1,3 { cone radius=.02 height=1 }");
    const Mesh props = map.Props();
    // Cones are 1 to 3 high, so this shows that tall ones were placed at all and the height limit
    // below is put to the test.
    EXPECT_GT(props.Measure().max.y, 2.5F);
    for (const Vertex& vertex : props.vertices) {
        const float away = map.land.Distance(Footprint(vertex.position)) + 0.5F;  // from the middle of the road
        ASSERT_GT(away, 0.5F + Land::Verge);
        // The allowed height grows with the distance from the road: a cone of 3 fits only from
        // about 4.02 off the middle.
        ASSERT_LT(vertex.position.y, 0.25F + away * 4.1F / 6);
    }
}

// The cone in the first line is 2 high but only 1 from the road's end, where the limit of the test
// above is about .93.
TEST(Scenery, MistakesAreRefusedWithTheirLine)
{
    // A mistake may come to light while the map is built or only with its props, so both are run.
    for (const char* line :
         {"place { cone radius=.1 height=2 at=1,0,0 }", "scatter density=1 from=0 to=2 gap=.2 { rock }",
          "scatter density=1 from=1 to=2 clumps=.2 { rock }", "river", "way 1,2,3 radius=1"})
        EXPECT_THAT([&] { Map(line).Props(); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("test.recipe:5:")))
            << line;
}

TEST(Scenery, ShadowsFallAwayFromTheSun)
{
    // The box covers x from 2.5 to 3.5 and z from -.5 to .5. The first corner lies just past it
    // towards +x and +z, the second just before it on the opposite side; the third only completes
    // a triangle that faces up.
    const Map map("place backdrop { box extent=1,2,1 at=3,1,0 }");
    Mesh ground;
    for (const glm::vec3 corner : {glm::vec3{3.9F, 0, 0.8F}, {2, 0, -0.9F}, {0, 0, 3}})
        ground.AddVertex({.position = corner});
    ground.AddTriangle(0, 1, 2, Material::Flat);
    Lighting(map.plan.Get("air"), map.land, map.Props()).Bake(ground);
    // The shade of #404040 is about .25, and full light leaves the colour at 1.
    EXPECT_LT(ground.vertices[0].color.g, 0.35F);
    EXPECT_NEAR(ground.vertices[1].color.g, 1, 0.02F);
}

// The corners of the way between two points; none unless both lie on the mesh and are connected.
std::vector<glm::vec3> FindWay(const Land& land, glm::vec3 from, glm::vec3 to)
{
    // The mesh is given no flag to take over the data, so it keeps pointing into this string,
    // which must outlive mesh and query.
    std::string tile = BakeNavigation(land);
    dtNavMesh mesh;
    mesh.init(reinterpret_cast<unsigned char*>(tile.data()), static_cast<int>(tile.size()), 0);
    dtNavMeshQuery query;
    query.init(&mesh, 512);

    const dtQueryFilter filter;
    // Half the size of the box searched around each point. A point with no polygon in it gets the
    // reference 0, and no path is found.
    const glm::vec3 reach{0.1F};
    dtPolyRef first = 0;
    dtPolyRef last = 0;
    query.findNearestPoly(&from.x, &reach.x, &filter, &first, nullptr);
    query.findNearestPoly(&to.x, &reach.x, &filter, &last, nullptr);

    std::array<dtPolyRef, 128> path{};
    int length = 0;
    query.findPath(first, last, &from.x, &to.x, &filter, path.data(), &length, path.size());
    // For a goal that can't be reached Detour gives the path to the nearest polygon it got to, so
    // the last one has to be compared.
    if (length == 0 || path[length - 1] != last)
        return {};
    std::vector<glm::vec3> corners(path.size());
    query.findStraightPath(&from.x, &to.x, path.data(), length, &corners[0].x, nullptr, nullptr, &length, path.size());
    corners.resize(length);
    return corners;
}

// Three corners are the start, one bend and the end. The bend hugs the inside of the corner at (0,
// 0), where the straight line between the ends would leave the road.
TEST(Scenery, TheWayRoundACornerStaysOnTheRoadAndOnTheGround)
{
    const std::vector<glm::vec3> way = FindWay(Map().land, {-4, 0, 0}, {0, 0, 4});
    ASSERT_EQ(way.size(), 3);
    EXPECT_LT(glm::distance(way[1], {-0.85F, 0, 0.85F}), 0.2F);
    EXPECT_NEAR(way[1].y, 0, 1e-4);
}

TEST(Scenery, EveryBattlesWalksRunAlmostStraightOnItsMap)
{
    const std::map<std::string, std::vector<glm::vec3>> walks = {
        {"episode/episode0", {{-9.15F, 0, -10.65F}, {0, 0, -9.15F}, {0, 0, 0}, {9.2F, 0, 0}, {9.2F, 0, 10.7F}}},
        {"event/event0", {{0, 0, 0}, {-9.15F, 0, 0}, {-9.15F, 0, 9.15F}, {0, 0, 9.15F}, {0, 0, 0}}},
        {"boss/boss0", {{0.3F, 0, 11.3F}, {-0.3F, 0, 0.7F}, {0, 0, -0.6F}}},
        {"raid/raid0", {{-6.8F, 0, -0.4F}, {-4.9F, 0, -8.3F}, {4.3F, 0, -8.3F}, {6.6F, 0, -1.2F}, {0.8F, 0, 8}}},
        {"tower/tower0", {{-6.3F, 0, 0.3F}, {0, 0, 0}, {1, 0, 3.3F}, {-1, 0, -3.3F}, {0, 0, 0}, {6.3F, 0, 0}}},
        {"colosseum/colosseum0", {{0.3F, 0, 12.3F}, {-1.5F, 0, -12}, {0, 0, -13.5F}}},
    };
    ShapeLibrary library(Material::Flat);
    // Add has to come before the library's globals are read for the plans.
    const std::vector<Statement> statements = library.Add(ReadRecipes(Context(".", ""), "content/art/scenery"));
    for (const auto& [name, stops] : walks) {
        const auto map = std::ranges::find(statements, name, &Statement::Name);
        ASSERT_NE(map, statements.end()) << name;
        const Land land(Plan(*map, statements, library.Globals()));
        for (size_t stop = 1; stop < stops.size(); ++stop) {
            const std::vector<glm::vec3> way = FindWay(land, stops[stop - 1], stops[stop]);
            float length = 0;
            for (size_t i = 1; i < way.size(); ++i)
                length += glm::distance(way[i - 1], way[i]);
            // Where there is no way the length is 0, which fails too, as all stops are much
            // further apart than 0.2.
            EXPECT_NEAR(length, glm::distance(stops[stop - 1], stops[stop]), 0.2) << name << " to stop " << stop;
        }
    }
}

}  // namespace
}  // namespace pack
