#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"

namespace game {

class HeroCard;

// One hero of the stage party in the level-up panel, with the button that buys the next levels.
class HeroLVUPItem final : public Component {
public:
    static double GetLvUpPrice(int hero, int lv, int levels);

    explicit HeroLVUPItem(int slot) : m_SlotNum(slot) {}
    void Bind(ui::Layout& row);
    void Update() override;

    void SetScreen();
    void Click_Portrait();
    void Click_LvUp();

private:
    double GetPrice() const;
    void StrengthenFighter() const;

    int m_SlotNum;
    int m_HeroIDX = -1;
    Handle<ui::Layout> m_Row;
    Handle<HeroCard> m_Card;
    Handle<ui::Button> m_LvUpButton;
};

}  // namespace game
