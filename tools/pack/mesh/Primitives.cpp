/*
 * Makes the basic shapes that larger meshes are put together from. Lathe, RoundedBox, Tube, Disc
 * and the sides of an Extrusion each supply a function from row and column to a point, and Sheet
 * joins those points into quads; Ball and Cone only work out a profile for Lathe. The faces of an
 * Extrusion are cut into triangles by clipping ears, and Rock roughens a subdivided icosahedron.
 * No normals are worked out here, so a shape needs ShadeSmooth or ShadeFlat afterwards.
 */
#include "pack/mesh/Primitives.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <utility>

namespace pack {
namespace {

float Share(int step, int steps)
{
    return static_cast<float>(step) / static_cast<float>(steps);
}

// (sine, cosine) of the angle `step / steps` of the way through an arc.
glm::vec2 AlongArc(glm::vec2 arc, int step, int steps)
{
    const float angle = glm::radians(glm::mix(arc.x, arc.y, Share(step, steps)));
    return {std::sin(angle), std::cos(angle)};
}

// Joins `point(row, column)` to a surface that looks at a viewer who sees columns run along x and rows along y.
template <typename PointAt>
Mesh Sheet(std::size_t rows, int columns, PointAt point)
{
    Mesh mesh;
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (std::size_t row = 0; row < rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const std::uint32_t corner = mesh.AddVertex({.position = point(row, column)});
            // By now the other three corners exist. With 4 columns a row holds 5 vertices, so
            // vertex 6 closes the quad 0, 1, 6, 5.
            if (row > 0 && column > 0)
                mesh.AddQuad(corner - stride - 1, corner - stride, corner, corner - 1);
        }
    }
    return mesh;
}

float Cross(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

std::vector<glm::vec2> Anticlockwise(std::span<const glm::vec2> outline)
{
    std::vector<glm::vec2> points(outline.begin(), outline.end());
    float area = 0;
    // Adds up twice the signed area, which is negative for a clockwise outline. IsEar and Inset
    // rely on the anticlockwise order.
    for (std::size_t i = 0; i < points.size(); ++i)
        area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0)
        std::ranges::reverse(points);
    return points;
}

using Corners = std::array<std::uint32_t, 3>;

bool IsEar(const Corners& ear, std::span<const glm::vec2> points, std::span<const std::uint32_t> remaining)
{
    const glm::vec2 a = points[ear[0]];
    const glm::vec2 b = points[ear[1]];
    const glm::vec2 c = points[ear[2]];
    // The corner must turn left or run straight, and no other point may lie in the triangle or on
    // its edge. Points are compared by place, so a second point at the same place as a corner does
    // not block the ear.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(remaining, [&](std::uint32_t other) {
               const glm::vec2 p = points[other];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

// Clips ears off an anticlockwise outline, the one with the shortest cut first, which avoids slivers.
std::vector<Corners> Triangulate(std::span<const glm::vec2> points)
{
    std::vector<std::uint32_t> remaining(points.size());
    std::iota(remaining.begin(), remaining.end(), 0U);
    const auto cut = [&](const Corners& ear) { return glm::distance(points[ear[0]], points[ear[2]]); };

    std::vector<Corners> triangles;
    for (std::size_t count = remaining.size(); count >= 3; --count) {
        std::optional<Corners> best;
        for (std::size_t i = 0; i < count; ++i) {
            const Corners ear{remaining[i], remaining[(i + 1) % count], remaining[(i + 2) % count]};
            if ((!best || cut(ear) < cut(*best)) && IsEar(ear, points, remaining))
                best = ear;
        }
        // No ear is left, as can happen when the outline crosses itself. Extrusion then returns an
        // empty mesh.
        if (!best)
            return {};
        triangles.push_back(*best);
        std::erase(remaining, (*best)[1]);
    }
    return triangles;
}

std::vector<glm::vec2> Inset(std::span<const glm::vec2> points, float distance)
{
    constexpr float ShortestMitre = 0.35F;  // keeps a sharp tip from shooting inwards
    std::vector<glm::vec2> inset;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 in = glm::normalize(points[i] - points[(i + points.size() - 1) % points.size()]);
        const glm::vec2 out = glm::normalize(points[(i + 1) % points.size()] - points[i]);
        const glm::vec2 along = glm::normalize(in + out);
        // Moves the point to the left of the path, which is inwards. At the square corner (1, 0),
        // with edges along +x and then +y, a distance of 0.1 is divided by 0.71 and the point
        // lands on (0.9, 0.1), 0.1 from both edges. Neighbouring points must differ, or an edge
        // has no direction.
        inset.push_back(points[i] +
                        glm::vec2{-along.y, along.x} * distance / std::max(glm::dot(along, in), ShortestMitre));
    }
    return inset;
}

Mesh Icosahedron()
{
    constexpr int Sides = 5;
    // Puts both belts on the unit ball: the height 0.447 and the radius 0.894 have squares that
    // add up to 1.
    const float belt = 1 / std::sqrt(5.0F);
    Mesh mesh;
    for (int i = 0; i < 2 * Sides; ++i) {
        const glm::vec2 around = AlongArc(FullCircle, i, 2 * Sides) * 2.0F * belt;
        mesh.AddVertex({.position = {around.x, i % 2 == 0 ? belt : -belt, around.y}});
    }
    const std::uint32_t top = mesh.AddVertex({.position = {0, 1, 0}});
    const std::uint32_t bottom = mesh.AddVertex({.position = {0, -1, 0}});
    for (std::uint32_t i = 0; i < 2 * Sides; i += 2) {
        const auto next = [&](std::uint32_t step) { return (i + step) % (2 * Sides); };
        mesh.AddQuad(i, next(1), next(2), top);
        mesh.AddQuad(next(1), bottom, next(3), next(2));
    }
    return mesh;
}

void SubdivideOnBall(Mesh& mesh)
{
    // Keyed by the edge's two ends in rising order, so that both triangles at an edge share one
    // middle and Rock cannot tear them apart.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew)
            entry->second =
                mesh.AddVertex({.position = glm::normalize(mesh.vertices[a].position + mesh.vertices[b].position)});
        return entry->second;
    };
    // Takes the old triangles out first, as the loop adds the new ones to the same list.
    for (const Triangle& triangle : std::exchange(mesh.triangles, {})) {
        const auto [a, b, c] = triangle.corners;
        const Corners inner{middle(a, b), middle(b, c), middle(c, a)};
        mesh.AddTriangle(a, inner[0], inner[2]);
        mesh.AddTriangle(b, inner[1], inner[0]);
        mesh.AddTriangle(c, inner[2], inner[1]);
        mesh.AddTriangle(inner[0], inner[1], inner[2]);
    }
}

}  // namespace

Mesh Lathe(std::span<const glm::vec2> profile, int sides, glm::vec2 arc)
{
    return Sheet(profile.size(), sides, [&](std::size_t row, int column) {
        // On a full circle the last column repeats the first exactly, leaving no gap from
        // rounding. The walls face outwards when the profile rises.
        const glm::vec2 around = AlongArc(arc, arc == FullCircle ? column % sides : column, sides) * profile[row].x;
        return glm::vec3{around.x, profile[row].y, around.y};
    });
}

Mesh Ball(int sides, glm::vec2 latitudes, glm::vec2 arc)
{
    const auto stepsOver = [&](glm::vec2 range) {
        // An arc gets its part of `sides`, rounded up and at least 2: half a circle at 12 sides
        // gets 6.
        return std::max(2, static_cast<int>(std::ceil(static_cast<float>(sides) * (range.y - range.x) / FullCircle.y)));
    };
    const int rings = stepsOver(latitudes);
    std::vector<glm::vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const glm::vec2 up = AlongArc(latitudes, ring, rings);
        // At a pole the cosine may not come out as exactly 0, so the radius is set to 0 and the
        // ring shrinks to a point.
        profile.emplace_back(std::abs(up.x) < 1 ? up.y : 0, up.x);
    }
    return Lathe(profile, stepsOver(arc), arc);
}

Mesh Cone(float radius, float topRadius, float height, int sides)
{
    const std::array<glm::vec2, 4> profile{{{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}};
    return Lathe(profile, sides);
}

Mesh RoundedBox(const glm::vec3& extent, float rounding)
{
    // A ball pulled apart at its three middle planes: every direction below is used by the octants on both sides.
    const float radius = std::min({rounding, extent.x / 2, extent.y / 2, extent.z / 2});
    const glm::vec3 core = extent / 2.0F - radius;
    // x is 1 for rows on the walls, y is the level, and z is 0 for rows that shrink to a point on
    // the axis. The rows go from the bottom's centre to its edge, up the walls, and from the top's
    // edge to its centre.
    const std::array<glm::vec3, 6> rows{{{0, -1, 0}, {0, -1, 1}, {1, -1, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 0}}};
    const std::array<glm::vec2, 4> quadrants{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    constexpr int Columns = 8;
    return Sheet(rows.size(), Columns, [&](std::size_t row, int column) {
        const float onSide = rows[row].x;
        const float level = rows[row].y;
        const float offAxis = rows[row].z;
        // Each upright edge has two columns, one for each wall beside it. Columns 1 and 2 both
        // point to +x, but from the quadrants (1, 1) and (1, -1), so the wall facing +x lies
        // between them.
        const glm::vec2 quadrant = quadrants[column % Columns / 2];
        const glm::vec2 outward = glm::round(AlongArc(FullCircle, (column + 1) / 2, 4));
        const glm::vec2 flat = quadrant * glm::vec2{core.x, core.z} * offAxis + outward * radius * onSide;
        return glm::vec3{flat.x, level * (core.y + radius * (1 - onSide)), flat.y};
    });
}

Mesh Tube(std::span<const glm::vec4> path, int sides, float squash)
{
    struct Section {
        glm::vec3 centre, right, front;
    };
    constexpr float EndBulge = 0.6F;
    std::vector<Section> sections;
    glm::vec3 front{0.001F, 0.002F, 1};  // a little off the axis, so that a path may start along it
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 centre{path[i]};
        const float radius = std::max(path[i].w, 0.0F);
        // Runs from the point before to the point after, so a path needs at least two points, and
        // those two must differ.
        const glm::vec3 along =
            glm::normalize(glm::vec3{path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]});
        // Carries the last section's front on and takes out its part along the path, which keeps
        // the tube from twisting.
        front = glm::normalize(front - along * glm::dot(front, along));
        if (i == 0)
            sections.push_back({centre - along * radius * EndBulge, {}, {}});
        sections.push_back({centre, glm::cross(along, front) * radius, front * radius * squash});
        if (i + 1 == path.size())
            sections.push_back({centre + along * radius * EndBulge, {}, {}});
    }
    return Sheet(sections.size(), sides, [&](std::size_t row, int column) {
        const glm::vec2 around = AlongArc(FullCircle, column % sides, sides);
        return sections[row].centre + sections[row].right * around.x + sections[row].front * around.y;
    });
}

Mesh Extrusion(std::span<const glm::vec2> outline, float depth, float bevel)
{
    const std::vector<glm::vec2> rim = Anticlockwise(outline);
    const std::vector<glm::vec2> face = Inset(rim, bevel);
    const std::vector<Corners> triangles = Triangulate(rim);
    if (triangles.empty())
        return {};

    Mesh mesh;
    for (const glm::vec2& point : face)
        mesh.AddVertex({.position = {point, depth / 2}});
    for (const auto& [a, b, c] : triangles)
        mesh.AddTriangle(a, b, c);
    if (depth == 0)
        return mesh;

    mesh.Append(mesh, Placement({}, {}, {1, 1, -1}));
    // With a bevel, the full outline lies halfway and the inset one at both ends: a depth of 1
    // gives rows at -0.5, 0 and 0.5.
    const int rows = bevel > 0 ? 3 : 2;
    mesh.Append(Sheet(rows, static_cast<int>(rim.size()), [&](std::size_t row, int column) {
        const bool onRim = row == 1 && bevel > 0;
        return glm::vec3{(onRim ? rim : face)[column % rim.size()],
                         depth * (Share(static_cast<int>(row), rows - 1) - 0.5F)};
    }));
    return mesh;
}

Mesh Disc(int sides, int rings, glm::vec2 arc)
{
    return Sheet(rings + 1, sides, [&](std::size_t row, int column) {
        return glm::vec3{AlongArc(arc, column, sides) * Share(static_cast<int>(row), rings), 0};
    });
}

Mesh Rock(unsigned seed, float roughness, int detail)
{
    Mesh mesh = Icosahedron();
    for (int level = 0; level < detail; ++level)
        SubdivideOnBall(mesh);

    // The standard fixes this generator's numbers but not those of its distributions.
    std::mt19937 random{seed};
    const auto jitter = [&] { return static_cast<float>(random()) / static_cast<float>(std::mt19937::max()) - 0.5F; };
    for (Vertex& vertex : mesh.vertices) {
        // Braces evaluate from left to right, so the generator's numbers fall to the axes in a
        // fixed order.
        const glm::vec3 sideways{jitter(), jitter(), jitter()};
        // With a roughness of 0.2, a vertex moves in or out by up to 0.2. The sideways part
        // shrinks as `detail` grows, since the triangles get smaller too.
        vertex.position += (vertex.position * 2.0F * jitter() + sideways / static_cast<float>(detail + 1)) * roughness;
    }
    return mesh;
}

std::vector<glm::vec4> Curve(std::span<const glm::vec4> points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    // An open curve repeats its end points as the neighbours it lacks; a closed one wraps around,
    // so at(-1) is the last point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<glm::vec4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < steps; ++step)
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), Share(step, steps)));
    }
    // Each stretch stops one step short of its end, so the last point is still missing: 4 points
    // at 5 steps give 3 * 5 + 1 = 16.
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

}  // namespace pack
