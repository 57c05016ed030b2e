/*
 * Draws cameras into multisampled targets and resolves them into plain ones, for the whole screen
 * or for a single widget's picture. DrawScreen must start the frame, because it drops the views
 * that the previous frame left unused; DrawView may then run many times and reuses a view of the
 * same camera and size. Both go through DrawCamera, which relies on depth writing being on when it
 * starts and leaves it on.
 */
#include "engine/render/ScenePass.h"

#include "engine/render/Gl.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr int SamplesPerPixel = 4;  // every OpenGL ES 3 driver has this many

// The quad lies at depth 1, the far end. The divisor never falls under 0.5, so a high skyline does
// not squeeze the whole gradient into a thin band: at 0.8 the top of the screen reaches only 0.2 /
// 0.5 = 0.4 of the way to the sky colour.
constexpr std::string_view SkyVertexSource = R"(
layout(location = 0) in vec2 corner;
uniform float skyline;
out float vRise;
void main() {
    gl_Position = vec4(corner, 1.0, 1.0);
    vRise = (corner.y - skyline) / max(1.0 - skyline, 0.5);
})";

constexpr std::string_view SkyFragmentSource = R"(
uniform vec4 sky;
uniform vec4 horizon;
in float vRise;
out vec4 result;
void main() {
    result = mix(horizon, sky, clamp(vRise, 0.0, 1.0));
})";

// How high on the screen, from -1 to 1 and beyond, level ground ends. The sky starts there in the colour of the
// fog, so that the land has no visible edge.
float Skyline(const Mat4& eye, const Mat4& projection)
{
    const Vec3 forward = eye[2];
    // With projection[1][1] at 1.73, a forward of (0, -0.5, 0.87) gives about 1, the top edge of
    // the screen. The lower bound avoids a division by zero when looking straight up or down.
    return -forward.y / std::max(std::hypot(forward.x, forward.z), 1e-3f) * projection[1][1];
}

void Clear(Color color)
{
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

ScenePass::ScenePass() : m_SkyShader(SkyVertexSource, SkyFragmentSource), m_SkyQuad(sizeof(Vec2), {{0, 2}})
{
    const std::array<Vec2, 4> corners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    m_SkyQuad.SetQuads(std::as_bytes(std::span(corners)));
}

void ScenePass::DrawScreen(const RenderTarget& frame, DrawStats& stats)
{
    m_Models.ForgetUnloadedModels();
    // The exchange clears the mark while testing it, so a view survives only if ViewFor returned
    // or made it since the last call.
    m_Views.remove_if([](View& view) { return !std::exchange(view.used, false); });
    glDisable(GL_SCISSOR_TEST);

    const std::vector<Camera*> cameras = Camera::OnScreen();
    if (cameras.empty()) {
        frame.Bind();
        Clear(Atmosphere().sky);
        return;
    }
    if (!m_Screen || m_Screen->Size() != frame.Size())
        m_Screen.emplace(frame.Size(), SamplesPerPixel);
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
    // A scissor rectangle left on would cut both the clearing and the resolving blit.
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

// The list keeps its elements in place, so pictures handed out earlier in the frame stay valid
// when another view is added.
ScenePass::View& ScenePass::ViewFor(const Camera& camera, PixelSize size)
{
    for (View& view : m_Views) {
        if (view.camera == &camera && view.picture.Size() == size) {
            view.used = true;
            return view;
        }
    }
    return m_Views.emplace_back(View{&camera, SceneTarget(size, SamplesPerPixel), RenderTarget(size)});
}

void ScenePass::DrawCamera(const Camera& camera, PixelSize size, bool withSky, DrawStats& stats)
{
    DrawList list = camera.Look();
    const Mat4 projection = camera.Projection(static_cast<float>(size.width) / static_cast<float>(size.height));

    // Each camera starts with fresh depth, so it draws over the ones before it whatever their
    // distances.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared value, so GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    m_Models.Draw(list, projection, ModelPainter::Stage::Solid, stats);

    // What follows is still hidden by solid models but does not hide anything itself.
    glDepthMask(GL_FALSE);
    if (withSky)
        DrawSky(list.atmosphere, Skyline(list.eye, projection), stats);  // after the land, which mostly hides it
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Models.Draw(list, projection, ModelPainter::Stage::Translucent, stats);
    m_Sprites.Draw(std::move(list.sprites), projection * glm::inverse(list.eye), stats);

    // Clearing depth obeys this mask, so the next camera's glClear would do nothing without it.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void ScenePass::DrawSky(const Atmosphere& atmosphere, float skyline, DrawStats& stats)
{
    m_SkyShader.Use();
    m_SkyShader.Set("skyline", skyline);
    m_SkyShader.Set("sky", atmosphere.sky);
    m_SkyShader.Set("horizon", atmosphere.horizon);
    m_SkyQuad.Draw(stats);
}

}  // namespace engine
