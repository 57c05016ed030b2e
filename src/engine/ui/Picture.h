#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

struct Brush;

// What sprites and textures have in common: they can be tinted, greyed and mirrored.
class Picture : public Widget {
public:
    Color GetColor() const { return m_Tint; }
    void SetColor(Color tint) { m_Tint = tint; }
    bool IsGrey() const { return m_Grey; }
    void SetGrey(bool grey) { m_Grey = grey; }
    void SetFlip(bool horizontally, bool vertically = false) { m_Flip = {horizontally, vertically}; }

    void Configure(const AttributeList& attributes) override;

protected:
    Brush MakeBrush(Rect uv, bool grey) const;

private:
    Color m_Tint = White;
    bool m_Grey = false;
    glm::bvec2 m_Flip{false};
};

}  // namespace engine::ui
