#pragma once

#include "game/core/DynamicScrollItem.h"

namespace engine::ui {
class Button;
}

namespace game {

// The event stage's row. Without a ticket its button counts down to the next one.
class EventContentItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override { Update(); }
    void Update() override;

    void Click_Enter();

private:
    Handle<ui::Button> m_Button;
};

}  // namespace game
