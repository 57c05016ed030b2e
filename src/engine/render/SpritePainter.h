#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawList.h"

namespace engine {

// Draws all blob shadows and particles of a camera in one call, by their draw order. Colours are
// premultiplied, so that painted and glowing sprites need no change of blending between them.
class SpritePainter {
public:
    SpritePainter();

    void Draw(std::vector<SpriteDraw> sprites, const Mat4& viewProjection, DrawStats& stats);

private:
    Shader m_Shader;
    Texture m_Shapes;
    Geometry m_Quads;
};

}  // namespace engine
