#include "engine/render/ScenePass.h"

#include "engine/render/Gl.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::string_view SkyVertexSource = R"(
layout(location = 0) in vec2 corner;
uniform vec4 sky;
uniform vec4 horizon;
out vec4 vColor;
void main() {
    gl_Position = vec4(corner, 1.0, 1.0);
    vColor = corner.y > 0.0 ? sky : horizon;
})";

constexpr std::string_view SkyFragmentSource = R"(
in vec4 vColor;
out vec4 result;
void main() {
    result = vColor;
})";

void Clear(Color color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

ScenePass::ScenePass()
    : m_SampleCount(4), m_SkyShader(SkyVertexSource, SkyFragmentSource), m_SkyQuad(sizeof(Vec2), {{0, 2}})
{
    const std::array<Vec2, 4> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    m_SkyQuad.SetQuads(std::as_bytes(std::span(corners)));
}

void ScenePass::DrawScreen(const RenderTarget& frame, DrawStats& stats)
{
    m_Models.ForgetUnloadedModels();
    m_Views.remove_if([](View& view) { return !std::exchange(view.used, false); });
    glDisable(GL_SCISSOR_TEST);

    const std::vector<Camera*> cameras = Camera::OnScreen();
    if (cameras.empty()) {
        frame.Bind();
        Clear(Atmosphere().sky);
        return;
    }
    if (!m_Screen || m_Screen->Size() != frame.Size())
        m_Screen.emplace(frame.Size(), m_SampleCount);
    m_Screen->Bind();
    Clear(Color(0));
    for (const Camera* camera : cameras)
        DrawCamera(*camera, frame.Size(), camera->Clears(), stats);
    m_Screen->Resolve(frame);
}

const Texture& ScenePass::DrawView(const Camera& camera, PixelSize size, DrawStats& stats)
{
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);

    const View& view = ViewFor(camera, {std::max(size.width, 1), std::max(size.height, 1)});
    view.samples.Bind();
    Clear(Color(0));
    DrawCamera(camera, view.picture.Size(), false, stats);
    view.samples.Resolve(view.picture);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    return view.picture.Picture();
}

ScenePass::View& ScenePass::ViewFor(const Camera& camera, PixelSize size)
{
    for (View& view : m_Views) {
        if (view.camera == &camera && view.picture.Size() == size) {
            view.used = true;
            return view;
        }
    }
    return m_Views.emplace_back(View{&camera, SceneTarget(size, m_SampleCount), RenderTarget(size)});
}

void ScenePass::DrawCamera(const Camera& camera, PixelSize size, bool withSky, DrawStats& stats)
{
    DrawList list = camera.Look();
    const Mat4 projection = camera.Projection(static_cast<float>(size.width) / static_cast<float>(size.height));

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    m_Models.Draw(list, projection, ModelPainter::Stage::Solid, stats);

    glDepthMask(GL_FALSE);
    if (withSky)
        DrawSky(list.atmosphere, stats);  // after the land, which mostly hides it
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Models.Draw(list, projection, ModelPainter::Stage::Translucent, stats);
    m_Sprites.Draw(std::move(list.sprites), projection * glm::inverse(list.eye), stats);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void ScenePass::DrawSky(const Atmosphere& atmosphere, DrawStats& stats)
{
    m_SkyShader.Use();
    m_SkyShader.Set("sky", atmosphere.sky);
    m_SkyShader.Set("horizon", atmosphere.horizon);
    m_SkyQuad.Draw(stats);
}

}  // namespace engine
