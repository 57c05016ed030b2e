#pragma once

#include "game/meta/store/OfferItem.h"

namespace game {

// A card of the daily store: a package that is delivered for some days, and cannot be bought again meanwhile.
class StoreDailyItem final : public OfferItem {
public:
    void SetScreen() override;
    void Update() override;
};

}  // namespace game
