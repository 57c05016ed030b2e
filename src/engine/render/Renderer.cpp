/*
 * Draws a frame offscreen at the requested size, the scene first and the widgets over it, and then
 * copies its colours to the window or reads them back. The offscreen target is kept until the size
 * changes.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"

namespace engine {

void Renderer::Draw(PixelSize size)
{
    const auto [width, height] = size;
    if (width <= 0 || height <= 0)
        return;
    DrawFrame(size);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Renderer::Capture(PixelSize size)
{
    DrawFrame(size);
    return m_Frame->Read();
}

void Renderer::DrawFrame(PixelSize size)
{
    if (!m_Frame || m_Frame->Size() != size)
        m_Frame.emplace(size);
    m_Stats = {};
    m_Scene.DrawScreen(*m_Frame, m_Stats);
    m_Widgets.Draw(size, m_Scene, m_Stats);
}

}  // namespace engine
