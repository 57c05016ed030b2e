/*
 * Builds meshes up from vertices and triangles, then reshapes, joins, paints, shades and binds
 * them in place. Triangles and vertices refer to corners and joints by index into their own mesh,
 * so Append renumbers both when it merges two meshes. ShadeSmooth and ShadeFlat work out normals
 * from the triangles as they stand, while Transform, Wrap and Bend carry existing normals along.
 * Bind claims what is still unbound, so the order of its calls decides which joint moves a vertex
 * and how joints hang together.
 */
#include "pack/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pack {
namespace {

constexpr float Tiny = 1e-9F;

glm::vec3 UnitOrUp(const glm::vec3& vector)
{
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : glm::vec3{0, 1, 0};
}

// Points out of the surface and is twice the triangle's area long: legs of 1 at a right angle give
// a length of 1.
glm::vec3 AreaVector(const Mesh& mesh, const Triangle& triangle)
{
    const auto [a, b, c] = triangle.corners;
    const glm::vec3& origin = mesh.vertices[a].position;
    return glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
}

// Vertices in one cell count as one point, which closes the seams and poles of turned shapes.
std::array<long, 3> Cell(const glm::vec3& position)
{
    constexpr float CellsPerUnit = 20000;
    const glm::vec3 scaled = position * CellsPerUnit;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

}  // namespace

std::uint32_t Mesh::AddVertex(const Vertex& vertex)
{
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Material material)
{
    const Triangle triangle{{a, b, c}, material};
    if (glm::length(AreaVector(*this, triangle)) > Tiny)
        triangles.push_back(triangle);
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Material material)
{
    // If two neighbouring corners share a point, one half has no area and is dropped, leaving a
    // triangle. Sheet closes its poles this way.
    AddTriangle(a, b, c, material);
    AddTriangle(a, c, d, material);
}

void Mesh::Append(const Mesh& other)
{
    const std::size_t firstNewJoint = joints.size();
    // Maps the other mesh's joint numbers to those here. With Hip, Arm here and Arm, Hand there,
    // it is {1, 2}, and Hand's parent goes from 0 to 1. A known joint keeps the pivot and parent
    // it has here.
    std::vector<int> jointHere;
    for (const Joint& joint : other.joints) {
        const std::optional<int> known = FindJoint(joint.name);
        jointHere.push_back(known.value_or(static_cast<int>(joints.size())));
        if (!known)
            joints.push_back(joint);
    }
    const auto renumber = [&](int joint) { return joint == NoJoint ? NoJoint : jointHere[joint]; };
    // Waits for the full map, since a parent may come after its child.
    for (std::size_t i = firstNewJoint; i < joints.size(); ++i)
        joints[i].parent = renumber(joints[i].parent);

    const auto firstNewVertex = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.joint = renumber(vertex.joint);
        vertices.push_back(vertex);
    }
    for (Triangle triangle : other.triangles) {
        for (std::uint32_t& corner : triangle.corners)
            corner += firstNewVertex;
        triangles.push_back(triangle);
    }
}

void Mesh::Append(Mesh other, const glm::mat4& placement)
{
    // `other` is a copy, which lets a mesh be appended to itself, as Extrusion does.
    other.Transform(placement);
    Append(other);
}

void Mesh::Transform(const glm::mat4& matrix)
{
    const glm::mat3 linear{matrix};
    // Keeps normals at right angles to the surface under uneven scaling: with x doubled, (1, 1, 0)
    // turns to the direction of (0.5, 1, 0). The matrix must have an inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4{vertex.position, 1};
        vertex.normal = UnitOrUp(forNormals * vertex.normal);
    }
    for (Joint& joint : joints)
        joint.pivot = matrix * glm::vec4{joint.pivot, 1};
    // A mirroring matrix turns triangles inside out; swapping two corners restores the rule of
    // Triangle.
    if (glm::determinant(linear) < 0) {
        for (Triangle& triangle : triangles)
            std::swap(triangle.corners[1], triangle.corners[2]);
    }
}

void Mesh::Mirror()
{
    Transform(Placement({}, {}, {-1, 1, 1}));
    // When the mirrored copy is appended to the original, the new names add the other side's
    // joints, while joints without a side merge.
    for (Joint& joint : joints) {
        if (joint.name.ends_with('L'))
            joint.name.back() = 'R';
        else if (joint.name.ends_with('R'))
            joint.name.back() = 'L';
    }
}

void Mesh::Wrap(const glm::vec3& radii)
{
    const auto wrap = [&](glm::vec3& position, glm::vec3& normal) {
        // Distance over radius is the angle in radians: x = 3.14 on a radius of 2 is a quarter
        // turn from the front.
        const glm::quat turn =
            engine::FromEuler(glm::degrees(glm::vec3{-position.y / radii.y, position.x / radii.x, 0}));
        const glm::vec3 direction = turn * engine::AxisZ;
        const glm::vec3 outward = glm::normalize(direction / radii);
        position = direction * radii + outward * position.z;
        // An ellipsoid's surface does not in general face along `direction`, so the normal's z
        // part is moved over to `outward`: (0, 0, 1) becomes `outward` itself.
        normal = UnitOrUp(turn * normal + (outward - direction) * normal.z);
    };
    for (Vertex& vertex : vertices)
        wrap(vertex.position, vertex.normal);
    for (Joint& joint : joints) {
        glm::vec3 unused{};
        wrap(joint.pivot, unused);
    }
}

void Mesh::Bend(float degreesPerUnit)
{
    if (degreesPerUnit == 0)
        return;
    // The y axis becomes a circle around this point and keeps its length. At 90 degrees per unit
    // the radius is 0.64, and (0, 1, 0) lands on (0, 0.64, 0.64). Joint pivots stay put, unlike in
    // Transform and Wrap.
    const glm::vec3 centre{0, 0, 1 / glm::radians(degreesPerUnit)};
    for (Vertex& vertex : vertices) {
        const glm::quat turn = engine::FromEuler({degreesPerUnit * vertex.position.y, 0, 0});
        vertex.position = centre + turn * (glm::vec3{vertex.position.x, 0, vertex.position.z} - centre);
        vertex.normal = turn * vertex.normal;
    }
}

void Mesh::Paint(const glm::vec4& bottom, const glm::vec4& top)
{
    const Bounds bounds = Measure();
    const float height = std::max(bounds.Size().y, Tiny);
    for (Vertex& vertex : vertices)
        vertex.color = glm::mix(bottom, top, (vertex.position.y - bounds.min.y) / height);
}

void Mesh::SetMaterial(Material material)
{
    for (Triangle& triangle : triangles)
        triangle.material = material;
}

void Mesh::ShadeSmooth()
{
    // Each face counts by its angle at the point, so that how a surface is cut up does not show.
    std::map<std::array<long, 3>, glm::vec3> sums;
    for (const Triangle& triangle : triangles) {
        const glm::vec3 normal = UnitOrUp(AreaVector(*this, triangle));
        for (std::size_t i = 0; i < 3; ++i) {
            const glm::vec3& here = vertices[triangle.corners[i]].position;
            const glm::vec3 toNext = UnitOrUp(vertices[triangle.corners[(i + 1) % 3]].position - here);
            const glm::vec3 toLast = UnitOrUp(vertices[triangle.corners[(i + 2) % 3]].position - here);
            const float angle = std::acos(std::clamp(glm::dot(toNext, toLast), -1.0F, 1.0F));
            // On a cube, a face adds 90 degrees to its corner, whether in one triangle or as 45
            // and 45 in two.
            sums.try_emplace(Cell(here), 0.0F).first->second += normal * angle;
        }
    }
    for (Vertex& vertex : vertices) {
        if (const auto sum = sums.find(Cell(vertex.position)); sum != sums.end())
            vertex.normal = UnitOrUp(sum->second);
    }
}

void Mesh::ShadeFlat()
{
    std::vector<Vertex> split;
    split.reserve(triangles.size() * 3);
    for (Triangle& triangle : triangles) {
        // Must come before the corners are renumbered, while they still point into the old
        // vertices.
        const glm::vec3 normal = UnitOrUp(AreaVector(*this, triangle));
        for (std::uint32_t& corner : triangle.corners) {
            split.push_back(vertices[corner]);
            split.back().normal = normal;
            corner = static_cast<std::uint32_t>(split.size() - 1);
        }
    }
    vertices = std::move(split);
}

void Mesh::Bind(const std::string& name, const glm::vec3& pivot, float softness)
{
    const int index = static_cast<int>(joints.size());
    // The new joint becomes the parent of every root so far, so limbs are bound before the body
    // that carries them.
    for (Joint& joint : joints) {
        if (joint.parent == NoJoint)
            joint.parent = index;
    }
    joints.push_back({.name = name, .pivot = pivot});
    for (Vertex& vertex : vertices) {
        if (vertex.joint != NoJoint)
            continue;
        vertex.joint = index;
        // With a softness of 0.2, a vertex 0.05 from the pivot gets 0.25 and leaves 0.75 to the
        // parent.
        vertex.weight = softness > 0 ? std::min(glm::distance(vertex.position, pivot) / softness, 1.0F) : 1;
    }
}

std::optional<int> Mesh::FindJoint(std::string_view name) const
{
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? std::nullopt : std::optional{static_cast<int>(found - joints.begin())};
}

Bounds Mesh::Measure() const
{
    if (vertices.empty())
        return {};
    // Starts at a vertex, as starting at zero would draw the origin into the bounds.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

glm::mat4 Placement(const glm::vec3& at, const glm::vec3& degrees, const glm::vec3& size)
{
    return engine::Compose(at, engine::FromEuler(degrees), size);
}

}  // namespace pack
