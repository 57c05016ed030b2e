#include "pack/scenery/Lighting.h"

#include <algorithm>

namespace pack {
namespace {

const glm::vec3 TowardsSun = glm::normalize(glm::vec3{-0.45F, 0.8F, -0.4F});

constexpr float LitMargin = 9;         // beyond the roads; farther out the ground is too coarse for shadows
constexpr float LowestCaster = 0.14F;  // grass and paving cast none
constexpr float Wrap = 0.9F;           // how far round a shape the sun reaches: the camera often looks against it
constexpr float ShadowSoftness = 0.3F;
constexpr float ShadowReach = 0.16F;  // the height up to which a prop lies in the shadow on the ground
constexpr float ShineRadius = 1.1F;
constexpr float ShineReach = 2.2F;  // in height
constexpr float StrongestShine = 0.85F;

float Brightest(const glm::vec3& color)
{
    return std::max({color.r, color.g, color.b});
}

}  // namespace

Lighting::Lighting(const Statement& air, const Land& land, const Mesh& props)
    : m_Light(air.ParseColor(air.Text("light"))),
      m_Shade(air.ParseColor(air.Text("shade"))),
      m_Shadow(land.Extent().Grown(LitMargin)),
      m_Shine(land.Extent().Grown(LitMargin))
{
    const float shine = air.Number("glow", 0) / (Raster::Cell * Raster::Cell);
    for (const Triangle& triangle : props.triangles) {
        const Vertex& first = props.vertices[triangle.corners[0]];
        const glm::vec3& a = first.position;
        const glm::vec3& b = props.vertices[triangle.corners[1]].position;
        const glm::vec3& c = props.vertices[triangle.corners[2]].position;
        const auto cast = [](const glm::vec3& point) { return Footprint(point - point.y / TowardsSun.y * TowardsSun); };
        if (triangle.material != Material::Flat) {
            const float area = glm::length(glm::cross(b - a, c - a)) / 2;
            m_Shine.Add(Footprint((a + b + c) / 3.0F), glm::vec3{first.color} * area * shine);
        } else if (std::max({a.y, b.y, c.y}) > LowestCaster) {
            m_Shadow.FillTriangle({cast(a), cast(b), cast(c)});
        }
    }
    m_Shadow.Blur(ShadowSoftness);
    m_Shine.Blur(ShineRadius);
}

// A cool shade alone turns warm colours to mud, so some of it is light that the surface throws back on itself.
glm::vec3 Lighting::ShadeOn(const glm::vec3& surface) const
{
    constexpr float Bounce = 0.4F;
    const glm::vec3 hue = (surface + 0.01F) / (Brightest(surface) + 0.01F);
    return glm::mix(m_Shade, hue * Brightest(m_Shade), Bounce);
}

glm::vec3 Lighting::LightAt(const Vertex& vertex) const
{
    const glm::vec2 place = Footprint(vertex.position);
    const auto fadingOver = [&](float height) { return 1 - glm::smoothstep(0.0F, height, vertex.position.y); };

    // Level ground is fully lit, so that it shows the colours that the theme gives it.
    const float facing =
        glm::smoothstep(-Wrap, 1.0F, glm::dot(vertex.normal, TowardsSun)) / glm::smoothstep(-Wrap, 1.0F, TowardsSun.y);
    const float sun = facing * (1 - m_Shadow.Sample(place).x * fadingOver(ShadowReach));

    const glm::vec3 shine = m_Shine.Sample(place) * fadingOver(ShineReach);
    return glm::mix(ShadeOn(vertex.color), m_Light, sun) + shine * StrongestShine / (StrongestShine + Brightest(shine));
}

void Lighting::Bake(Mesh& mesh) const
{
    std::vector<bool> lit(mesh.vertices.size());
    for (Triangle& triangle : mesh.triangles) {
        if (triangle.material != Material::Flat)
            continue;
        triangle.material = Material::Unlit;
        for (const std::uint32_t corner : triangle.corners)
            lit[corner] = true;
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        vertex.color = glm::min(lit[i] ? vertex.color * glm::vec4{LightAt(vertex), 1} : vertex.color, 1.0F);
    }
}

}  // namespace pack
