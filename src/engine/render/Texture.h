#pragma once

#include "engine/base/Image.h"
#include "engine/base/Math.h"
#include "engine/render/GlObject.h"

namespace engine {

// A picture on the graphics card, smoothly filtered and clamped at its edges. The first row given
// lies at texture coordinate 0.
class Texture {
public:
    enum class Format { Rgba, Red };

    // Without pixels the content is undefined until it is written or drawn.
    Texture(PixelSize size, Format format, const void* pixels = nullptr);
    explicit Texture(const Image& image);

    // Replaces a rectangle with tightly packed rows.
    void Write(int x, int y, PixelSize size, const void* pixels);

    // Keeps the picture from shimmering when it is drawn small. Call again after writing.
    void MakeMipmaps();

    void Bind(int unit = 0) const;
    PixelSize Size() const { return m_Size; }
    unsigned Name() const { return m_Texture.Name(); }

private:
    GlObject m_Texture{GlObject::Kind::Texture};
    PixelSize m_Size;
    Format m_Format;
};

}  // namespace engine
