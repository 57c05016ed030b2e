#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

// A progress bar. Its fill slides to a new value, unless the bar has only just been shown.
class Bar : public Control {
public:
    // From 0 to 1; anything else is clamped.
    void SetValue(double value);
    float GetValue() const { return m_Value; }
    void SetFill(std::string_view sprite);

    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;

protected:
    virtual float GetShownValue() const;
    virtual void OnValueChanged() {}

private:
    const SpriteFrame* m_Fill = nullptr;
    float m_Value = 0;
    float m_SlidesFrom = 0;
    double m_ChangedAt = 0;
};

}  // namespace engine::ui
