/*
 * Turns a path into a file of the package when it is set, and draws that file as a plain or
 * round-cornered quad.
 */
#include "engine/ui/Texture.h"

#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

void Texture::SetTexture(std::string_view path)
{
    // Setting the same path again does not note a missing file a second time.
    if (path == m_Path)
        return;
    m_Path = path;
    m_File = path.empty() || path.ends_with(".png") ? m_Path : m_Path + ".png";
    if (m_File.empty() || GetPlatform().package.Contains(m_File))
        return;
    Engine::Current().NoteMissing(m_File);
    // Paint then draws nothing, while GetTexture still gives the path that was asked for.
    m_File.clear();
}

void Texture::Configure(const AttributeList& attributes)
{
    Picture::Configure(attributes);
    SetTexture(attributes.Text("texture"));
    m_CornerRadius = attributes.Number("radius");
}

void Texture::Paint(Painter& painter)
{
    if (m_File.empty())
        return;
    painter.UsePicture(m_File);
    const Brush brush = MakeBrush({{0, 1}, {1, 0}}, IsGrey());
    if (m_CornerRadius > 0)
        painter.RoundedQuad(brush, m_CornerRadius);
    else
        painter.Quad(brush);
}

}  // namespace engine::ui
