#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/DynamicScrollItem.h"

namespace game {

class HeroCard;

// One hero of the hero list. While a party slot is selected, an owned hero offers to take it.
class HeroListItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void OnClick() override;
    void Click_Change();

private:
    Handle<HeroCard> m_Card;
    Handle<ui::Bar> m_Shards;
    Handle<ui::Widget> m_Change;
    Handle<ui::Widget> m_InParty;
    Handle<ui::Widget> m_CanAwaken;
    int m_HeroNum = -1;
};

}  // namespace game
