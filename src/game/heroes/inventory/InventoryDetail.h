#pragma once

#include "game/heroes/artifacts/GoodsIcon.h"
#include "game/heroes/inventory/InventoryEntry.h"

namespace game {

// The chosen thing of the inventory, and what can be done with it: selling or decomposing on one button,
// and using, wearing or taking off on the other.
class InventoryDetail final : public Component {
public:
    void Bind(ui::Layout& part);

    void Show(const InventoryEntry& entry);
    void Clear() { m_Content->SetActive(false); }

private:
    void ShowArtifact();
    void ShowItem();
    void SetText(std::string_view label, const std::string& text);
    void SetSellPrice(int item, int price);

    void Click_Sell();
    void Click_Equip();
    void DecompositionOK();
    void EquipOK();

    Handle<ui::Layout> m_Part;
    Handle<ui::Widget> m_Content;
    GoodsIcon m_Icon;
    InventoryEntry m_Entry;
};

}  // namespace game
