#pragma once

#include "engine/render/RenderTarget.h"

namespace engine {

// Where 3D pictures are drawn: colour and depth with several samples a pixel, for smooth edges.
class SceneTarget {
public:
    SceneTarget(PixelSize size, int samples);

    void Bind() const;

    // Averages the samples into a target of the same size, which is left bound.
    void Resolve(const RenderTarget& into) const;

    PixelSize Size() const { return m_Size; }

private:
    PixelSize m_Size;
    GlObject m_Color{GlObject::Kind::Renderbuffer};
    GlObject m_Depth{GlObject::Kind::Renderbuffer};
    GlObject m_Framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace engine
