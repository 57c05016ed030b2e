#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

class HeroCard;

// One slot of the party that is being edited. A tap selects it, filled or not.
class PartyItem final : public Component {
public:
    explicit PartyItem(int slot) : m_Num(slot) {}
    void Bind(ui::Layout& cell);

    void SetScreen();
    void SetSelected(bool selected) { m_SelectEffect->SetActive(selected); }
    void OnClick();

private:
    int m_Num;
    Handle<HeroCard> m_Card;
    Handle<ui::Widget> m_SelectEffect;
};

}  // namespace game
