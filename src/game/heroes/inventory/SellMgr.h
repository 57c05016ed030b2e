#pragma once

#include "engine/ui/TextInput.h"
#include "game/core/Popup.h"
#include "game/heroes/artifacts/GoodsIcon.h"

namespace game {

// Sells some of one item. The quantity stays between one and what the player holds.
class SellMgr final : public NormalPopup<SellMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(int item);
    void Click_Sell();

private:
    int GetMostToSell() const;
    double GetProceeds() const;
    void SetQuantity(std::int64_t quantity);
    void Input_Submit();

    GoodsIcon m_Icon;
    Handle<ui::TextInput> m_Input;
    int m_ItemIDX = -1;
    int m_Quantity = 1;
};

}  // namespace game
