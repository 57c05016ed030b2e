#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/tables/display/HeroCard.h"

namespace game {

// One opponent on offer: who they are, their party, and what beating them is worth.
class OpponentListItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Click_Challenge();

private:
    Handle<ui::Layout> m_Row;
    std::vector<Handle<HeroCard>> m_Slots;
};

}  // namespace game
