#pragma once

#include "game/meta/store/OfferItem.h"

namespace game {

// A card of the normal store. It follows its limit and its stock from frame to frame.
class StoreNormalItem final : public OfferItem {
public:
    void Bind(ui::Layout& card) override;
    void SetScreen() override;
    void Update() override;

private:
    std::string GetLimitText() const;
    void Click_Buy() override;
    void Click_Gacha();

    // The time until a row that is out of stock is stocked again.
    Handle<ui::Label> m_Restock;
};

}  // namespace game
