/*
 * Draws the interface over the bound framebuffer as batches of triangles, each with its own
 * picture and clip rectangle. The canvas supplies the geometry, changed glyph rows are uploaded,
 * and then every batch's picture is found or drawn before the first batch is. One shader serves
 * both text and pictures, and the values in each vertex choose between them. Pictures are decoded
 * when first needed and dropped after going long unused.
 */
#include "engine/render/WidgetPass.h"

#include "engine/device/Platform.h"
#include "engine/render/Gl.h"
#include "engine/render/ScenePass.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr int PictureUnit = 0;
constexpr int GlyphUnit = 1;
// At 60 frames a second this is a minute. A picture last shown in frame 100 goes in frame 3701,
// when the difference first exceeds 3600.
constexpr int FramesKept = 3600;
// Coarser levels would mix the neighbours in an atlas.
constexpr int CoarsestMipmap = 2;

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 shading;
uniform vec2 halfScreen;
out vec2 vUv;
out vec4 vColour;
flat out vec2 vShading;

void main()
{
    gl_Position = vec4(position / halfScreen, 0.0, 1.0);
    vUv = uv;
    vColour = vec4(colour.rgb * colour.a, colour.a);
    vShading = shading;
})";

// A positive shading.x marks text: the glyph sheet holds distances, shading.y is the value at the
// outline, and shading.x sets how steeply coverage rises through one half there. Otherwise
// shading.y is how far the picture turns grey; the weights add up to 0.87, so a white pixel also
// gets darker.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
in vec2 vUv;
in vec4 vColour;
flat in vec2 vShading;
out vec4 result;

void main()
{
    if (vShading.x > 0.0) {
        float distance = textureLod(glyphs, vUv, 0.0).r - vShading.y;
        result = vColour * clamp(distance * vShading.x + 0.5, 0.0, 1.0);
    } else {
        // The sharper axis picks the mipmap, so that the squeezed middle of a sliced sprite does not blur.
        vec2 texel = vUv * vec2(textureSize(picture, 0));
        float mipmap = log2(max(min(length(dFdx(texel)), length(dFdy(texel))), 1.0)) - 0.5;
        vec4 painted = textureLod(picture, vUv, mipmap) * vColour;
        result = vec4(mix(painted.rgb, vec3(dot(painted.rgb, vec3(0.27, 0.5, 0.1))), vShading.y), painted.a);
    }
})";

// Filtering must not bleed the colour of transparent pixels into the edges.
Image Premultiplied(Image image)
{
    for (size_t pixel = 0; pixel < image.pixels.size(); pixel += Image::Channels) {
        // Adding half the divisor rounds to the nearest value: 200 at opacity 128 gives (25600 +
        // 127) / 255 = 100. Alpha itself stays as it is.
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            image.pixels[channel] = (image.pixels[channel] * image.pixels[pixel + 3] + UINT8_MAX / 2) / UINT8_MAX;
    }
    return image;
}

void Clip(const ui::Rect& clip, const ui::Rect& screen, PixelSize size)
{
    const Vec2 pixels(size.width, size.height);
    const glm::ivec2 min = glm::round(screen.ShareOf(clip.min) * pixels);
    // Both edges are rounded before subtracting, so neighbouring clips that share an edge neither
    // overlap nor leave a gap. An inverted rectangle becomes empty, for glScissor rejects negative
    // sizes.
    const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(screen.ShareOf(clip.max) * pixels)) - min, 0);
    glScissor(min.x, min.y, extent.x, extent.y);
}

}  // namespace

WidgetPass::WidgetPass()
    : m_Shader(VertexShader, FragmentShader),
      m_Geometry(sizeof(ui::DrawVertex), {{offsetof(ui::DrawVertex, position), 2},
                                          {offsetof(ui::DrawVertex, uv), 2},
                                          {offsetof(ui::DrawVertex, colour), 4, VertexField::Type::UnitByte},
                                          {offsetof(ui::DrawVertex, shading), 2}}),
      m_Glyphs({ui::GlyphSheet::Side, ui::GlyphSheet::Side}, Texture::Format::Red)
{}

void WidgetPass::Draw(PixelSize size, ScenePass& scenes, DrawStats& stats)
{
    ++m_Frame;
    std::erase_if(m_Pictures, [&](const auto& entry) { return m_Frame - entry.second.lastShown > FramesKept; });

    ui::Canvas& canvas = ui::Canvas::Current();
    const ui::DrawList& list = canvas.Paint(size);
    // Uploading after Paint lets glyph rows that changed during painting reach the texture before
    // this frame's text is drawn.
    UploadGlyphs(canvas.GetFont().GetSheet());
    m_Geometry.SetTriangles(std::as_bytes(std::span(list.vertices)), list.indices);

    // All views first: drawing one changes the state that the batches share.
    std::vector<const Texture*> pictures;
    for (const ui::DrawBatch& batch : list.batches) {
        if (batch.view)
            pictures.push_back(&scenes.DrawView(*batch.view, batch.viewSize, stats));
        else
            pictures.push_back(batch.picture.empty() ? &m_Glyphs : &GetPicture(batch.picture));
    }

    // Shader, textures and blending are set only now, because DrawView leaves its own shader and
    // textures bound and turns blending off.
    m_Shader.Use();
    m_Shader.Set("halfScreen", list.screen.max);
    m_Shader.Set("picture", PictureUnit);
    m_Shader.Set("glyphs", GlyphUnit);
    m_Glyphs.Bind(GlyphUnit);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (size_t index = 0; index < list.batches.size(); ++index) {
        const ui::DrawBatch& batch = list.batches[index];
        pictures[index]->Bind(PictureUnit);
        Clip(batch.clip, list.screen, size);
        m_Geometry.Draw(batch.firstIndex, batch.indexCount, stats);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void WidgetPass::UploadGlyphs(ui::GlyphSheet& sheet)
{
    const auto [first, count] = sheet.TakeChangedRows();
    // Whole rows are sent, since Write needs tightly packed ones and a narrower rectangle would
    // not be.
    if (count > 0)
        m_Glyphs.Write(0, first, {ui::GlyphSheet::Side, count}, sheet.Row(first));
}

const Texture& WidgetPass::GetPicture(const std::string& path)
{
    auto found = m_Pictures.find(path);
    if (found == m_Pictures.end()) {
        auto image = DecodePng(GetPlatform().package.Read(path).value_or(""));
        if (!image)
            Engine::Current().NoteMissing(path);
        // A picture that fails to decode is replaced by a single pixel and cached like any other,
        // so it is noted once and not read again in every frame.
        Texture texture(image ? Premultiplied(std::move(*image)) : Image(1, 1));
        // This acts on the bound texture, which is the new one because its constructor has just
        // bound it. Set before the mipmaps are made, it also keeps the unneeded levels from being
        // generated.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, CoarsestMipmap);
        texture.MakeMipmaps();
        found = m_Pictures.emplace(path, Picture{std::move(texture)}).first;
    }
    // Set on every request, found or new, since the sweep in Draw judges by it alone.
    found->second.lastShown = m_Frame;
    return found->second.texture;
}

}  // namespace engine
