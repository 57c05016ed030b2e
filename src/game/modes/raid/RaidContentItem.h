#pragma once

#include "game/core/DynamicScrollItem.h"
#include "text/challenges.h"

#include <array>

namespace engine::ui {
class Button;
}

namespace game {

inline constexpr std::array RaidDescriptions{Text::RaidAbout0, Text::RaidAbout1, Text::RaidAbout2};

// The card of the raid that has the row's number. While tickets are coming back, its button tells how soon.
class RaidContentItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Update() override;

    void Click_Enter();

private:
    Handle<ui::Layout> m_Row;
    Handle<ui::Button> m_Button;
};

}  // namespace game
