/*
 * Builds one mesh of all that a plan places or scatters on the land. Planter carries the shared
 * state: the growing mesh, a raster of taken ground and one random generator. Placed shapes mark
 * their footprint first, then each scatter throws random points, drops those that do not suit the
 * land, and plants a shape where the raster is clear. Each planted shape marks its own disc in
 * turn, so the order of the statements and of the random draws decides the result.
 */
#include "pack/scenery/Props.h"

#include "pack/scenery/Raster.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace pack {
namespace {

constexpr float FarthestProp = 24;  // from the roads

// How a `scatter` statement spreads its shapes.
struct Sowing {
    std::vector<Mesh> shapes;
    float from = 0;  // distances from the roads
    float to = 0;
    float gap = 0;  // the radius that a shape of scale 1 keeps to itself
    glm::vec2 scale{1};
    float clump = -1;  // only where a noise is above this
    bool afloat = false;
};

// No camera is low enough to look up at what is near the ground.
void DropUndersides(Mesh& mesh)
{
    // A triangle goes only if all three corners are low and their normals lie within about 41
    // degrees of straight down. The vertices stay, so the corner indices of the other triangles
    // remain right.
    constexpr float LowestEye = 0.75F;
    constexpr float Downwards = -0.75F;
    std::erase_if(mesh.triangles, [&](const Triangle& triangle) {
        return std::ranges::all_of(triangle.corners, [&](std::uint32_t corner) {
            const Vertex& vertex = mesh.vertices[corner];
            return vertex.normal.y < Downwards && vertex.position.y < LowestEye;
        });
    });
}

// Fills a map with props, keeping track of the ground that is taken.
class Planter {
public:
    // The raster reaches FarthestProp beyond the land, and ReadSowing caps `to` at the same
    // distance, so scattered points fall within it. The seed comes from the plan, which lets the
    // same map grow the same props again.
    Planter(const Plan& plan, const Land& land, const ShapeLibrary& library)
        : m_Plan(plan),
          m_Land(land),
          m_Library(library),
          m_Taken(land.Extent().Grown(FarthestProp)),
          m_Random(plan.Seed())
    {}

    void Place(const Statement& place)
    {
        for (const Statement& shape : place.children) {
            const Mesh mesh = Build(shape);
            // A placed shape carries its own position, hence the identity matrix. The word
            // `backdrop` on the statement lifts this test for all its shapes.
            if (!place.HasWord("backdrop") && HidesTheFight(mesh, glm::mat4{1}))
                shape.Fail(fmt::format("this would hide the fight in {}", m_Plan.Name()));
            // Placed shapes are not tested against each other and may overlap. Their footprint
            // only keeps later scattered shapes away.
            for (const Triangle& triangle : mesh.triangles) {
                const auto corner = [&](int i) { return Footprint(mesh.vertices[triangle.corners[i]].position); };
                m_Taken.FillTriangle({corner(0), corner(1), corner(2)});
            }
            m_Props.Append(mesh);
        }
    }

    void Scatter(const Statement& scatter)
    {
        const Sowing sowing = ReadSowing(scatter);
        const Area area = m_Land.Extent().Grown(std::max(sowing.to, 0.0F));
        // The density counts tries for each square unit, not plants: 0.5 over an area of 40 by 20
        // gives 400 tries, and those that do not suit or find no room are lost.
        const auto tries = static_cast<int>(scatter.Number("density") * area.Size().x * area.Size().y);
        // Suits passes this count, negated, to the noise, so the first scatter asks with -1, the
        // second with -2, and they need not clump in the same spots.
        ++m_Scatters;
        for (int i = 0; i < tries; ++i) {
            // Braces make the two draws happen from left to right; with parentheses the order
            // would be up to the compiler.
            const glm::vec2 place{Draw(area.min.x, area.max.x), Draw(area.min.y, area.max.y)};
            if (Suits(sowing, place))
                Plant(sowing, place);
        }
    }

    Mesh Finish() { return std::move(m_Props); }

private:
    float Draw(float low, float high) { return std::uniform_real_distribution(low, high)(m_Random); }

    Mesh Build(const Statement& shape) const
    {
        Mesh mesh = m_Library.Build({&shape, 1}, m_Plan.Values());
        DropUndersides(mesh);
        return mesh;
    }

    Sowing ReadSowing(const Statement& scatter) const
    {
        Sowing sowing{.from = scatter.Number("from"),
                      .to = std::min(scatter.Number("to"), FarthestProp),
                      .gap = scatter.Number("gap", 0),
                      .scale = scatter.Pair("scale", {0.8F, 1.2F}),
                      .clump = scatter.Number("clump", -1),
                      .afloat = scatter.HasWord("afloat")};
        // A gap above zero is what marks a shape as solid. Shapes without one may start nearer to
        // the roads.
        if (sowing.gap > 0 && sowing.from < Land::Verge)
            scatter.Fail(fmt::format("solid things must keep {} from the roads, where units walk", Land::Verge));
        for (const Statement& shape : scatter.children)
            sowing.shapes.push_back(Build(shape));
        if (sowing.shapes.empty())
            scatter.Fail("there is nothing to scatter");
        return sowing;
    }

    // Tests the point alone, before a shape or scale is chosen, so the room here is reckoned with
    // the gap at scale 1. Land::Pool grows towards the water: a floating shape needs a high value,
    // the others one well below zero.
    bool Suits(const Sowing& sowing, glm::vec2 place) const
    {
        constexpr float ClumpSize = 2.4F;
        const float distance = m_Land.Distance(place);
        if (distance < sowing.from || distance > sowing.to ||
            m_Land.Noise(place, ClumpSize, -m_Scatters) < sowing.clump)
            return false;
        const float room = Land::BankWidth + sowing.gap / 2;
        return sowing.afloat ? m_Land.Pool(place) > Land::BankWidth + room : m_Land.Pool(place) < -room;
    }

    bool HidesTheFight(const Mesh& mesh, const glm::mat4& placement) const
    {
        return std::ranges::any_of(mesh.vertices, [&](const Vertex& vertex) {
            return m_Land.HidesTheFight(placement * glm::vec4{vertex.position, 1});
        });
    }

    // Tries up to three sizes, from the wished one down to the smallest allowed, and plants
    // nothing if none fits. With a scale of 0.8 to 1.2 and a wish of 1.2, it tries 1.2, 1.0 and
    // 0.8. Shape, turn and wish are drawn before the tests.
    void Plant(const Sowing& sowing, glm::vec2 place)
    {
        const Mesh& shape = sowing.shapes[m_Random() % sowing.shapes.size()];
        const glm::vec3 foot{place.x, m_Land.Height(m_Land.Pool(place)), place.y};
        const glm::vec3 turn{0, Draw(0, 360), 0};
        const float wished = Draw(sowing.scale.x, sowing.scale.y);
        for (const float scale : {wished, (wished + sowing.scale.x) / 2, sowing.scale.x}) {
            const glm::mat4 placement = Placement(foot, turn, glm::vec3{scale});
            // With a gap of 0 the nearest cell must still be free, though such a shape then takes
            // next to no ground itself.
            if (!m_Taken.IsClear(place, sowing.gap * scale) || HidesTheFight(shape, placement))
                continue;
            m_Taken.FillDisc(place, sowing.gap * scale);
            m_Props.Append(Weathered(shape), placement);
            return;
        }
    }

    // No two copies have quite the same colour.
    Mesh Weathered(Mesh mesh)
    {
        // The first draw shifts red against green and blue, the second brightens or darkens all
        // three. Alpha is multiplied by 1 and so stays.
        const glm::vec4 tint{glm::vec3{Draw(0.94F, 1.04F), 1, 1} * Draw(0.93F, 1.05F), 1};
        for (Vertex& vertex : mesh.vertices)
            vertex.color *= tint;
        return mesh;
    }

    const Plan& m_Plan;
    const Land& m_Land;
    const ShapeLibrary& m_Library;
    Raster m_Taken;
    std::mt19937 m_Random;
    int m_Scatters = 0;
    Mesh m_Props;
};

}  // namespace

// Hand-placed shapes must come first, since only ground already marked in the raster turns a
// scattered shape away.
Mesh BuildProps(const Plan& plan, const Land& land, const ShapeLibrary& library)
{
    Planter planter(plan, land, library);
    for (const Statement* place : plan.All("place"))
        planter.Place(*place);
    for (const Statement* scatter : plan.All("scatter"))
        planter.Scatter(*scatter);
    return planter.Finish();
}

}  // namespace pack
