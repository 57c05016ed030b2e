#pragma once

#include "engine/ui/Bar.h"

namespace engine::ui {

// A bar with a knob that the finger moves. It reports Change whenever its value changes, whoever set it.
class Slider : public Bar {
public:
    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;
    bool TakesTouches() const override { return true; }
    bool WantsDrags() const override { return true; }
    Rect GetTouchRect() const override;
    void Touch(Trigger trigger, Vec2 point) override;

private:
    float GetShownValue() const override { return GetValue(); }
    void OnValueChanged() override { Report(Trigger::Change); }

    const SpriteFrame* m_Knob = nullptr;
};

}  // namespace engine::ui
