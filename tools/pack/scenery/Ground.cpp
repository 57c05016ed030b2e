/*
 * Lays a grid over the land and surveys five fields at each grid point. Each grid cell is split
 * into two triangles, and Paint offers each of them to the coats from the uppermost down. A coat
 * cuts out the part it covers and leaves the rest to those below, so the painted pieces never
 * overlap. The ground coat comes last and takes whatever remains.
 */
#include "pack/scenery/Ground.h"

#include <algorithm>

namespace pack {
namespace {

constexpr float FineCell = 0.39F;
constexpr float FineMargin = 2.6F;  // beyond the roads
constexpr float Growth = 1.3F;      // of each cell after that
constexpr float Horizon = 48;       // beyond the roads

// What decides the colour of a point. Between grid points they all change linearly.
enum Field { Road, Pool, Patch, Speckle, Shade, FieldCount };

// A corner of a piece of ground, with its fields indexed by Field.
struct Point {
    glm::vec2 place;
    std::array<float, FieldCount> fields;
};
using Polygon = std::vector<Point>;

// Covers the ground wherever its field reaches `from`.
struct Coat {
    // These defaults cover everything, since Shade runs from about 0 to 1 and never comes near -1.
    // The ground coat relies on that.
    Field field = Shade;
    float from = -1;
    Gradient color;
    Field blend = Shade;  // runs through the gradient from 0 to `blendOver`
    float blendOver = 1;
    Material material = Material::Flat;
};

Gradient ColorOf(const Statement& statement, std::string_view attribute)
{
    return statement.ParseGradient(statement.Text(attribute));
}

Material MaterialOf(const Statement& statement)
{
    return statement.HasWord("glowing") ? Material::Unlit : Material::Flat;
}

Coat ReadCoat(const Statement& coat)
{
    static const std::map<std::string, Field> fields = {
        {"road", Road}, {"pool", Pool}, {"patch", Patch}, {"speckle", Speckle}};
    // Shade cannot be chosen here; it only runs through the gradients. With `from` left at 0, a
    // coat ends at the field's own outline.
    const auto field = fields.find(coat.Text("on"));
    if (field == fields.end())
        coat.Fail("a coat lies on road, pool, patch or speckle");
    return {.field = field->second,
            .from = coat.Number("from", 0),
            .color = ColorOf(coat, "color"),
            .material = MaterialOf(coat)};
}

// The uppermost first.
std::vector<Coat> ReadCoats(const Plan& plan)
{
    std::vector<Coat> coats{{.color = ColorOf(plan.Get("ground"), "color")}};
    for (const Statement* coat : plan.All("coat"))
        coats.push_back(ReadCoat(*coat));
    // The pool's coats go above all others and are stacked by depth: where Pool is 0.5, the
    // "color" coat hides "edge" and "bank", while "deep" has not begun.
    if (const Statement* pool = plan.Find("pool")) {
        constexpr float Shallows = 0.27F;
        constexpr float Deeps = 0.85F;
        const Material material = MaterialOf(*pool);
        // The gradient spans the same width over which Land::Height sinks the ground: at a Pool of
        // 0.06 both are halfway.
        coats.push_back({Pool, 0, ColorOf(*pool, "bank"), Pool, Land::BankWidth});
        coats.push_back(
            {.field = Pool, .from = Land::BankWidth, .color = ColorOf(*pool, "edge"), .material = material});
        coats.push_back({.field = Pool, .from = Shallows, .color = ColorOf(*pool, "color"), .material = material});
        coats.push_back({.field = Pool, .from = Deeps, .color = ColorOf(*pool, "deep"), .material = material});
    }
    // The list was built from the ground up, but Paint needs the top coat first, as the first to
    // cover a point keeps it.
    std::ranges::reverse(coats);
    return coats;
}

// Lines lie in pairs around the centre. With a half size of 1, cells stay at 0.39 until the offset
// passes 3.6, which is at 3.9; the next cell is 0.507, and so on until the horizon is reached.
std::vector<float> GridLines(float low, float high)
{
    const float centre = (low + high) / 2;
    const float half = (high - low) / 2;
    std::vector<float> lines{centre};
    for (float offset = 0, cell = FineCell; offset < half + Horizon;) {
        if (offset > half + FineMargin)
            cell *= Growth;
        offset += cell;
        lines.insert(lines.end(), {centre - offset, centre + offset});
    }
    std::ranges::sort(lines);
    return lines;
}

Point Between(const Point& a, const Point& b, float share)
{
    Point point{.place = glm::mix(a.place, b.place, share)};
    for (int field = 0; field < FieldCount; ++field)
        point.fields[field] = glm::mix(a.fields[field], b.fields[field], share);
    return point;
}

// Takes what a coat covers out of a convex polygon, and returns it.
Polygon CutOut(Polygon& polygon, const Coat& coat)
{
    Polygon covered;
    Polygon rest;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& here = polygon[i];
        const Point& next = polygon[(i + 1) % polygon.size()];
        const float depth = here.fields[coat.field] - coat.from;
        const float nextDepth = next.fields[coat.field] - coat.from;
        (depth >= 0 ? covered : rest).push_back(here);
        if ((depth >= 0) != (nextDepth >= 0)) {
            // The signs differ, so the divisor cannot be zero. Depths of 0.3 and -0.1 put the
            // crossing at 0.3 / 0.4 = 0.75 of the way. Both pieces get the same point, so that
            // they meet without a gap.
            covered.push_back(Between(here, next, depth / (depth - nextDepth)));
            rest.push_back(covered.back());
        }
    }
    // Only now may the polygon be replaced, since `here` and `next` refer into it.
    polygon = std::move(rest);
    return covered;
}

void Paint(Polygon polygon, std::span<const Coat> coats, const Land& land, Mesh& mesh)
{
    for (const Coat& coat : coats) {
        const Polygon covered = CutOut(polygon, coat);
        // Each piece has vertices of its own, because the coats on either side of a cut differ in
        // colour.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Point& point : covered) {
            const float share = std::clamp(point.fields[coat.blend] / coat.blendOver, 0.0F, 1.0F);
            mesh.AddVertex({.position = {point.place.x, land.Height(point.fields[Pool]), point.place.y},
                            .color = glm::mix(coat.color.bottom, coat.color.top, share)});
        }
        // A fan is enough, as cutting a convex polygon along a straight line leaves convex pieces.
        // An empty piece adds nothing.
        for (std::uint32_t i = 2; i < covered.size(); ++i)
            mesh.AddTriangle(first, first + i - 1, first + i, coat.material);
    }
}

Point Survey(const Land& land, glm::vec2 place, float patchSize)
{
    Point point{.place = place};
    // The field numbers also serve as noise patterns below, so reordering Field changes how a map
    // looks.
    point.fields[Road] = land.Road(place);
    point.fields[Pool] = land.Pool(place);
    point.fields[Patch] = land.Noise(place, patchSize, Patch) + 0.15F * land.Noise(place, patchSize / 3, Patch);
    // Speckles lie only well inside a road.
    point.fields[Speckle] = std::min(land.Noise(place, 1.15F, Speckle), 2.5F * point.fields[Road] - 0.2F);
    point.fields[Shade] = 0.5F + 0.5F * land.Noise(place, 2.2F, Shade);
    return point;
}

}  // namespace

Mesh BuildGround(const Plan& plan, const Land& land)
{
    const std::vector<Coat> coats = ReadCoats(plan);
    const float patchSize = plan.Get("ground").Number("patches", 2);
    const std::vector<float> columns = GridLines(land.Extent().min.x, land.Extent().max.x);

    Mesh mesh;
    std::vector<Point> nearRow;
    for (const float z : GridLines(land.Extent().min.y, land.Extent().max.y)) {
        std::vector<Point> farRow;
        for (const float x : columns)
            farRow.push_back(Survey(land, {x, z}, patchSize));
        for (size_t i = 1; i < nearRow.size(); ++i) {
            // Triangles, not squares, because only over a triangle do the corner values make each
            // field linear. Both are wound to face up, and cutting keeps that order. In the first
            // row nearRow is empty, and nothing is painted.
            Paint({nearRow[i - 1], farRow[i - 1], farRow[i]}, coats, land, mesh);
            Paint({nearRow[i - 1], farRow[i], nearRow[i]}, coats, land, mesh);
        }
        nearRow = std::move(farRow);
    }
    return mesh;
}

}  // namespace pack
