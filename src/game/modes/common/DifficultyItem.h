#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/core/Guide.h"

namespace engine::ui {
class Button;
}

namespace game {

// A row that leads into a battle. Its number is its difficulty; a mode says what it is called, whether it is
// open, and what the player state must know before the scene loads.
class DifficultyItem : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void Update() override;
    void Click_Enter();

protected:
    DifficultyItem(std::string_view scene, Script tutorial) : m_Scene(scene), m_Tutorial(tutorial) {}

    virtual bool IsUnlocked() const = 0;
    virtual bool HasTicket() const { return true; }
    virtual void Choose() = 0;

    void Describe(const std::string& name, const std::string& info);

private:
    std::string_view m_Scene;
    Script m_Tutorial;
    Handle<ui::Layout> m_Row;
    Handle<ui::Button> m_EnterButton;
    Handle<ui::Widget> m_Lock;
};

}  // namespace game
