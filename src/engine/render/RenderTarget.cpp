/*
 * Draws into a texture through a framebuffer and reads the result back as an ordinary image. Read
 * binds the target and leaves it bound, with its viewport, so a caller that goes on drawing
 * elsewhere must bind again.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Gl.h"

#include <algorithm>

namespace engine {
namespace {

// Added light has colour but no opacity, which a plain picture cannot hold: it becomes as opaque as it is bright.
void Unpremultiply(const std::uint8_t* from, std::uint8_t* to)
{
    // The largest of all four channels, so no quotient exceeds 255: 100, 50, 0 with alpha 0
    // becomes 255, 127, 0 with alpha 100.
    const int opacity = *std::max_element(from, from + Image::Channels);
    for (int channel = 0; channel < 3 && opacity > 0; ++channel)
        to[channel] = static_cast<std::uint8_t>(from[channel] * 255 / opacity);
    to[3] = static_cast<std::uint8_t>(opacity);
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : m_Picture(size, Texture::Format::Rgba)
{
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture.Name(), 0);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glViewport(0, 0, Size().width, Size().height);
}

Image RenderTarget::Read() const
{
    const auto [width, height] = Size();
    Image drawn(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.pixels.data());

    Image image(width, height);
    // OpenGL returns the bottom row first, so the rows are flipped.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            Unpremultiply(drawn.At(x, height - 1 - y), image.At(x, y));
    }
    return image;
}

}  // namespace engine
