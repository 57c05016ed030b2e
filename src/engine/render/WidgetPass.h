#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace engine {

class ScenePass;

namespace ui {
class GlyphSheet;
}  // namespace ui

// Draws the canvas over what is in the bound framebuffer. It reads each picture when it is first shown,
// and lets go of those that have not been shown for a while.
class WidgetPass {
public:
    WidgetPass();

    void Draw(PixelSize size, ScenePass& scenes, DrawStats& stats);

private:
    struct Picture {
        Texture texture;
        int lastShown = 0;
    };

    void UploadGlyphs(ui::GlyphSheet& sheet);
    const Texture& GetPicture(const std::string& path);

    Shader m_Shader;
    Geometry m_Geometry;
    Texture m_Glyphs;
    std::map<std::string, Picture> m_Pictures;
    int m_Frame = 0;
};

}  // namespace engine
