#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

// A control that dips under the finger and reports a click when the finger is lifted on it.
class Button : public Control {
public:
    // Changes between a sprite and its "_off" form. A button that is off still reports its clicks.
    void SetOn(bool on);
    bool IsOn() const;

    // One that is not interactable swallows touches, and shows its disabled sprite, its "_off" form or grey.
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const { return m_Interactable; }

    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;
    Pose GetPose() const override;
    bool TakesTouches() const override { return true; }
    bool IsControl() const override { return true; }
    void Touch(Trigger trigger, Vec2 point) override;

private:
    std::string m_DisabledSprite;
    bool m_Interactable = true;
    bool m_Pressed = false;
    double m_TouchedAt = -1;
};

}  // namespace engine::ui
