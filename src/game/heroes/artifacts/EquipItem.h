#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/heroes/artifacts/GoodsIcon.h"

namespace game {

// One row of the worn artifacts: locked, free or worn. Its button takes the artifact off, or opens the
// inventory to choose one.
class EquipItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Click_Equip();

private:
    void SetTexts(const std::string& title, const std::string& info, const std::string& enchant);

    Handle<ui::Layout> m_Row;
    GoodsIcon m_Icon;
};

}  // namespace game
