#pragma once

#include "engine/render/ModelPainter.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/SpritePainter.h"

#include <list>

namespace engine {

class Camera;

// Draws what cameras see, with smooth edges: the scene behind the interface, and the small pictures
// that widgets show. It leaves depth testing, culling and blending off.
class ScenePass {
public:
    ScenePass();

    // Fills the frame with the cameras that draw to the screen, and leaves it bound. Call it first in
    // every frame: it also frees what the last frame did not use.
    void DrawScreen(const RenderTarget& frame, DrawStats& stats);

    // One camera's picture on a clear background, premultiplied, with its bottom row at texture
    // coordinate 0. The framebuffer, viewport and scissor test are put back; shader and texture are not.
    const Texture& DrawView(const Camera& camera, PixelSize size, DrawStats& stats);

    size_t ModelCount() const { return m_Models.ModelCount(); }

private:
    struct View {
        const Camera* camera;  // only compared, to give each camera the same textures frame after frame
        SceneTarget samples;
        RenderTarget picture;
        bool used = true;
    };

    View& ViewFor(const Camera& camera, PixelSize size);
    void DrawCamera(const Camera& camera, PixelSize size, bool withSky, DrawStats& stats);
    void DrawSky(const Atmosphere& atmosphere, float skyline, DrawStats& stats);

    ModelPainter m_Models;
    SpritePainter m_Sprites;
    Shader m_SkyShader;
    Geometry m_SkyQuad;
    std::optional<SceneTarget> m_Screen;
    std::list<View> m_Views;
};

}  // namespace engine
