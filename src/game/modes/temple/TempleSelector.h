#pragma once

#include "game/core/Popup.h"

namespace game {

class TempleSelectorItem;

// The four temples side by side. The player highlights one, and may then serve it or donate to it.
class TempleSelector final : public NormalPopup<TempleSelector> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    // Highlights a temple, or none, and has the keeper speak of it.
    void SelectTemple(int temple);
    int GetSelected() const { return m_Selected; }
    void ShowActionsAt(const ui::Widget& card);
    void HideActions();

    void Click_Select();
    void Click_Donation();

private:
    void SetScreen();
    void TweenEnd();
    // Hangs the mark of the served temple on the highlighted one.
    void SelectEffect();
    void DonationCheck();
    void Donation();
    void DonationEffect();

    std::vector<Handle<TempleSelectorItem>> m_TempleSelectorItem;
    Handle<ui::Widget> m_Actions;
    Handle<ui::Widget> m_ServedMark;
    int m_Selected = -1;
    bool m_Move = true;  // until the cards have landed
};

}  // namespace game
