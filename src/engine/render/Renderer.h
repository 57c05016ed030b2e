#pragma once

#include "engine/render/ScenePass.h"
#include "engine/render/WidgetPass.h"

namespace engine {

// Draws the current engine's frame: the cameras by their depth, then the interface. It needs a current
// OpenGL ES 3 context for all its life, and may outlive any number of engines.
class Renderer {
public:
    // Into the window, whose framebuffer must not be multisampled.
    void Draw(PixelSize size);

    Image Capture(PixelSize size);

    // Of the last frame.
    const DrawStats& Stats() const { return m_Stats; }

private:
    void DrawFrame(PixelSize size);

    ScenePass m_Scene;
    WidgetPass m_Widgets;
    std::optional<RenderTarget> m_Frame;
    DrawStats m_Stats;
};

}  // namespace engine
