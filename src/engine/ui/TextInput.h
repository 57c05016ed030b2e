#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

// One line that the player types after tapping it. It reports Change when its value changes, and Submit
// on the enter key.
class TextInput : public Control {
public:
    // Drops what the field does not accept, and what goes beyond its limit.
    void SetValue(std::string_view value);
    const std::string& GetValue() const { return m_Value; }

    // For the canvas
    void Type(std::string_view text);
    void Erase();
    void Submit() { Report(Trigger::Submit); }

    void Configure(const AttributeList& attributes) override;
    void Arrange() override;
    void Paint(Painter& painter) override;
    bool TakesTouches() const override { return true; }
    bool IsControl() const override { return true; }

private:
    void ShowValue();

    std::string m_Value;
    std::string m_PlaceholderKey;
    int m_Limit = 0;
    bool m_DigitsOnly = false;
};

}  // namespace engine::ui
