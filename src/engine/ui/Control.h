#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A sprite with a caption on it: the base of buttons, bars and text fields.
class Control : public Sprite {
public:
    Label& GetCaption() const { return *m_Caption; }
    void SetText(std::string_view text) { m_Caption->SetText(text); }
    void SetPadding(Insets padding) { m_Padding = padding; }

    void Awake() override;
    void Configure(const AttributeList& attributes) override;
    void Arrange() override;
    Rect GetTouchRect() const override;

private:
    Handle<Label> m_Caption;
    Insets m_Padding;
};

}  // namespace engine::ui
