/*
 * Creates a two-dimensional texture, fills or updates it and binds it for drawing. Every method
 * that changes it binds it to unit 0 first and leaves it there, so whatever was bound to that unit
 * must be bound again.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

namespace engine {
namespace {

GLenum ChannelsOf(Texture::Format format)
{
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

}  // namespace

Texture::Texture(PixelSize size, Format format, const void* pixels) : m_Size(size), m_Format(format)
{
    Bind();
    // By default OpenGL expects rows to start at multiples of 4 bytes, which would skew a
    // one-channel picture 5 pixels wide. The setting belongs to the context, and Write relies on
    // it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.width, size.height, 0,
                 ChannelsOf(format), GL_UNSIGNED_BYTE, pixels);
    // The default filter reads mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Image& image) : Texture({image.width, image.height}, Format::Rgba, image.pixels.data()) {}

void Texture::Write(int x, int y, PixelSize size, const void* pixels)
{
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, ChannelsOf(m_Format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::MakeMipmaps()
{
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Texture.Name());
}

}  // namespace engine
