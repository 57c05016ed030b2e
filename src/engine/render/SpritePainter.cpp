/*
 * Turns sprites into one list of coloured quads, sorted by draw order, and draws them with a
 * single texture that holds all the shapes. The colours are worked out per sprite on the
 * processor, and the shader only mixes them by the sheet's channels. Blending must already be set
 * to GL_ONE, GL_ONE_MINUS_SRC_ALPHA, since Draw does not set it.
 */
#include "engine/render/SpritePainter.h"

#include "engine/render/SpriteShapes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 sheetPlace;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 heart;
layout(location = 4) in vec3 rim;
uniform mat4 viewProjection;
out vec2 vSheetPlace;
flat out vec4 vColor;
flat out vec3 vHeart;
flat out vec3 vRim;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vSheetPlace = sheetPlace;
    vColor = color;
    vHeart = heart;
    vRim = rim;
})";

// Green blends the plain colour towards the heart, blue then towards the rim, and red scales
// everything, alpha included, so the result stays premultiplied.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D shapes;
in vec2 vSheetPlace;
flat in vec4 vColor;
flat in vec3 vHeart;
flat in vec3 vRim;
out vec4 result;
void main() {
    vec3 shape = texture(shapes, vSheetPlace).rgb;
    result = vec4(mix(mix(vColor.rgb, vHeart, shape.g), vRim, shape.b), vColor.a) * shape.r;
})";

constexpr float RimShade = 0.85f;

struct SpriteVertex {
    Vec3 position;
    Vec2 sheetPlace;
    Color color;
    Vec3 heart;
    Vec3 rim;
};

// Brightens the way a flame does: through yellow for orange, and to white only at the very end.
Vec3 Heat(Vec3 color, float heat)
{
    // Orange (1, 0.5, 0) at heat 0.5 becomes about (1, 0.83, 0.02): the exponent 2.5 lifts green
    // but leaves a zero channel at zero, and the mix adds only 0.5 to the sixth, about 0.016, of
    // white.
    return glm::mix(1.0f - glm::pow(1.0f - color, Vec3(1 + 3 * heat)), Vec3(1), std::pow(heat, 6.0f));
}

void AddQuad(const SpriteDraw& sprite, std::vector<SpriteVertex>& vertices)
{
    const int shape = static_cast<int>(sprite.shape);
    // Shape 7 in a sheet of 5 columns lies in column 2 of row 1, counted from 0.
    const Vec2 cell = glm::ivec2(shape % ShapeSheetColumns, shape / ShapeSheetColumns);
    const float opacity = sprite.color.a;
    const Vec3 plain = sprite.color;
    // Glow takes away alpha but not colour. At glow 1 alpha is 0, so the blending keeps the whole
    // background and adds the sprite to it; at glow 0 the sprite covers it as paint does.
    const Color color(plain * opacity, opacity * (1 - sprite.glow));
    const Vec3 heart = Heat(plain, sprite.core) * opacity;
    // Squaring darkens the weaker channels most, which deepens the hue. A fully glowing sprite
    // gets no darker rim, as its light could not darken the background anyway.
    const Vec3 rim = glm::mix(plain * plain * RimShade, plain, sprite.glow) * opacity;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        vertices.push_back({sprite.centre + sprite.right * corner.x + sprite.up * corner.y,
                            (cell + (corner + 1.0f) / 2.0f) / Vec2(ShapeSheetColumns, ShapeSheetRows), color, heart,
                            rim});
    }
}

}  // namespace

SpritePainter::SpritePainter()
    : m_Shader(VertexSource, FragmentSource),
      m_Shapes(ShapeSheet()),
      m_Quads(sizeof(SpriteVertex), {{offsetof(SpriteVertex, position), 3},
                                     {offsetof(SpriteVertex, sheetPlace), 2},
                                     {offsetof(SpriteVertex, color), 4},
                                     {offsetof(SpriteVertex, heart), 3},
                                     {offsetof(SpriteVertex, rim), 3}})
{
    m_Shapes.MakeMipmaps();
}

void SpritePainter::Draw(std::vector<SpriteDraw> sprites, const Mat4& viewProjection, DrawStats& stats)
{
    // Stable, so that sprites of equal order keep the sequence they came in and do not swap from
    // frame to frame.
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
