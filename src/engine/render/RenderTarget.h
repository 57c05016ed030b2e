#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture that can be drawn into. Its bottom row lies at texture coordinate 0, and its colours are
// premultiplied by their opacity.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);

    // Drawing goes here from now on, over the whole of it.
    void Bind() const;

    Image Read() const;
    const Texture& Picture() const { return m_Picture; }
    PixelSize Size() const { return m_Picture.Size(); }

private:
    Texture m_Picture;
    GlObject m_Framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace engine
