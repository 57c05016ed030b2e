#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/tables/display/HeroCard.h"

namespace game {

// A hero who could join the expedition that is shown. A tap assigns them.
class ExplorationListItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void OnClick() override;

private:
    Handle<HeroCard> m_Card;
};

// Shows an owned hero with their grade and awakening.
void ShowTraveller(HeroCard& card, int hero);

}  // namespace game
