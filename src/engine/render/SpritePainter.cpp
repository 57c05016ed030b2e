#include "engine/render/SpritePainter.h"

#include "engine/render/SpriteShapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 sheetPlace;
layout(location = 2) in vec4 color;
layout(location = 3) in float heart;
uniform mat4 viewProjection;
out vec2 vSheetPlace;
flat out vec4 vColor;
flat out float vHeart;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vSheetPlace = sheetPlace;
    vColor = color;
    vHeart = heart;
})";

constexpr std::string_view FragmentSource = R"(
uniform sampler2D shapes;
in vec2 vSheetPlace;
flat in vec4 vColor;
flat in float vHeart;
out vec4 result;
void main() {
    vec2 shape = texture(shapes, vSheetPlace).rg;
    result = vec4(max(vColor.rgb, vec3(vHeart * shape.g)), vColor.a) * shape.r;
})";

struct SpriteVertex {
    Vec3 position;
    Vec2 sheetPlace;
    Color color;
    float heart;
};

void AddQuad(const SpriteDraw& sprite, std::vector<SpriteVertex>& vertices)
{
    const int shape = static_cast<int>(sprite.shape);
    const Vec2 cell = glm::ivec2(shape % ShapeSheetColumns, shape / ShapeSheetColumns);
    const float opacity = sprite.color.a;
    const Color color(Vec3(sprite.color) * opacity, opacity * (1 - sprite.glow));
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        vertices.push_back({sprite.centre + sprite.right * corner.x + sprite.up * corner.y,
                            (cell + (corner + 1.0f) / 2.0f) / Vec2(ShapeSheetColumns, ShapeSheetRows), color,
                            sprite.core * opacity});
    }
}

}  // namespace

SpritePainter::SpritePainter()
    : m_Shader(VertexSource, FragmentSource),
      m_Shapes(ShapeSheet()),
      m_Quads(sizeof(SpriteVertex), {{offsetof(SpriteVertex, position), 3},
                                     {offsetof(SpriteVertex, sheetPlace), 2},
                                     {offsetof(SpriteVertex, color), 4},
                                     {offsetof(SpriteVertex, heart), 1}})
{
    m_Shapes.MakeMipmaps();
}

void SpritePainter::Draw(std::vector<SpriteDraw> sprites, const Mat4& viewProjection, DrawStats& stats)
{
    std::ranges::stable_sort(sprites, {}, &SpriteDraw::order);
    std::vector<SpriteVertex> vertices;
    for (const SpriteDraw& sprite : sprites)
        AddQuad(sprite, vertices);

    m_Shader.Use();
    m_Shader.Set("viewProjection", viewProjection);
    m_Shapes.Bind();
    m_Quads.SetQuads(std::as_bytes(std::span(vertices)));
    m_Quads.Draw(stats);
}

}  // namespace engine
