#pragma once

#include "engine/ui/Picture.h"

namespace engine::ui {

// A picture with a file of its own, such as a portrait. It is read only when it is drawn.
class Texture : public Picture {
public:
    // A path of the package, such as "Textures/face/face12", with or without ".png". An empty one clears it.
    void SetTexture(std::string_view path);
    const std::string& GetTexture() const { return m_Path; }

    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;

private:
    std::string m_Path;
    std::string m_File;  // empty if the package has none
    float m_CornerRadius = 0;
};

}  // namespace engine::ui
