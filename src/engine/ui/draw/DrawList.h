#pragma once

#include "engine/ui/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace engine::ui {

// How the renderer colours a triangle. With a sharpness it is part of a glyph: the glyph sheet's distance
// is opaque above `level`. Without, it shows its batch's picture, with `level` of the colour drained away.
struct Shading {
    float sharpness = 0;
    float level = 0;
};

struct DrawVertex {
    Vec2 position;  // on the canvas
    Vec2 uv;        // (0, 0) is the first pixel of the picture's first row
    glm::u8vec4 colour;
    Shading shading;
};

// A run of triangles that one draw call paints. Glyphs fit into any batch.
struct DrawBatch {
    std::string picture;           // a PNG of the package; empty if the batch needs none
    const Camera* view = nullptr;  // or the camera whose picture takes its place, this many pixels large
    PixelSize viewSize;
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// One frame of widgets as triangles, back to front: all that the renderer needs to know of them.
struct DrawList {
    Rect screen;  // the part of the canvas that fills the window
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
};

}  // namespace engine::ui
