#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/heroes/artifacts/GoodsIcon.h"

namespace game {

// One cell of the inventory. A tap shows its details.
class InventoryItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void OnClick() override;

private:
    GoodsIcon m_Icon;
    Handle<ui::Widget> m_Worn;
    Handle<ui::Widget> m_New;
    Handle<ui::Widget> m_Selection;
};

}  // namespace game
