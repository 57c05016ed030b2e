#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/DynamicScrollItem.h"

namespace game {

// One player skill in the list: what it does, and the prices of one level and of ten.
class ResurrectionItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Update() override { SetScreen(); }

private:
    // A button that buys so many levels, or as many of them as are left.
    struct Offer {
        int levels = 1;
        Handle<ui::Button> button;
        Handle<ui::Sprite> currency;
    };

    void SetOffer(const Offer& offer, bool locked) const;
    void Click_Purchase(const Offer& offer);

    Handle<ui::Sprite> m_Medal;
    Handle<ui::Sprite> m_Emblem;
    Handle<ui::Label> m_Level;
    Handle<ui::Label> m_Name;
    Handle<ui::Label> m_Info;
    Offer m_One;
    Offer m_Ten;
    int m_IDX = -1;
};

}  // namespace game
