#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// The shading of a triangle. The renderer picks it by the name of the material.
enum class Material : std::uint8_t { Toon, Flat, Unlit, Glow };
constexpr std::array<std::string_view, 4> MaterialNames{"toon", "flat", "unlit", "glow"};

constexpr int NoJoint = -1;

struct Vertex {
    glm::vec3 position{};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};  // sRGB, as written in recipes
    int joint = NoJoint;
    float weight = 1;  // the rest follows the joint's parent
};

// cross(b - a, c - a) of the corners a, b, c points out of the surface.
struct Triangle {
    std::array<std::uint32_t, 3> corners{};
    Material material = Material::Toon;
};

// A pivot of a figure. At rest no joint is rotated, so a position in the mesh's space describes it.
struct Joint {
    std::string name;
    glm::vec3 pivot{};
    int parent = NoJoint;
};

struct Bounds {
    glm::vec3 min{};
    glm::vec3 max{};

    glm::vec3 Centre() const { return (min + max) / 2.0F; }
    glm::vec3 Size() const { return max - min; }
};

// Coloured triangles in the game's space, with the joints that move them. Larger shapes are made by
// transforming small meshes and appending them to each other.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Joint> joints;

    std::uint32_t AddVertex(const Vertex& vertex);
    // Triangles without area, as at the pole of a ball, are dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Material material = Material::Toon);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                 Material material = Material::Toon);

    // Joints of the same name become one.
    void Append(const Mesh& other);
    void Append(Mesh other, const glm::mat4& placement);

    void Transform(const glm::mat4& matrix);
    // Reflects x. A joint whose name ends in L or R becomes its twin.
    void Mirror();
    // Lays the mesh on an ellipsoid: x and y become distances along it from its front, z the height above it.
    void Wrap(const glm::vec3& radii);
    // Curls the y axis towards z by so many degrees for each unit of height.
    void Bend(float degreesPerUnit);

    // Blends from `bottom` at the lowest vertex to `top` at the highest.
    void Paint(const glm::vec4& bottom, const glm::vec4& top);
    void SetMaterial(Material material);
    void ShadeSmooth();
    void ShadeFlat();

    // Hangs all that no joint moves yet from a new joint. Within `softness` of the pivot, its hold fades.
    void Bind(const std::string& name, const glm::vec3& pivot, float softness = 0);
    std::optional<int> FindJoint(std::string_view name) const;

    Bounds Measure() const;
};

// Scales, then turns, then moves.
glm::mat4 Placement(const glm::vec3& at, const glm::vec3& degrees = {}, const glm::vec3& size = glm::vec3{1});

}  // namespace pack
