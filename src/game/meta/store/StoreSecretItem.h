/*
 * Card for a secret store slot, whose private steps lead from the click through payment to the
 * grant.
 */
#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

// One slot of the secret store.
class StoreSecretItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& card) override;
    void SetScreen() override;

private:
    bool IsSoldOut() const;
    void Click_Buy();
    void BuyOK();
    // Takes no payment itself, so it may run only after BuyOK has charged the price.
    void Provide();

    Handle<ui::Layout> m_Card;
    Handle<RewardIcon> m_Product;
};

}  // namespace game
