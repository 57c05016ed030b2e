/*
 * Draws into multisampled renderbuffers, which no shader can sample, and turns their colours into
 * an ordinary picture on Resolve. Depth is never copied.
 */
#include "engine/render/SceneTarget.h"

#include "engine/render/Gl.h"

namespace engine {

SceneTarget::SceneTarget(PixelSize size, int samples) : m_Size(size)
{
    const auto attach = [&](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    // Attaching acts on the bound framebuffer, so this must come first.
    Bind();
    attach(m_Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SceneTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glViewport(0, 0, m_Size.width, m_Size.height);
}

void SceneTarget::Resolve(const RenderTarget& into) const
{
    const auto [width, height] = m_Size;
    into.Bind();
    // This follows Bind because binding GL_FRAMEBUFFER replaces the read side too. A resolving
    // blit needs equal rectangles.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    into.Bind();
}

}  // namespace engine
