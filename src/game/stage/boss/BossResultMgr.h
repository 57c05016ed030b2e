#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"
#include "game/stage/boss/Chest.h"

namespace game {

class RewardIcon;

// How a boss battle ended. A win brings a chest, which opens at a tap or by itself; after that, or after a
// loss, the popup closes by itself, so that an unattended party marches on.
class BossResultMgr final : public NormalPopup<BossResultMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void ShowWin(Chest chest);
    void ShowLoss();
    void Close() override;

private:
    void Click_Box();

    void Show(bool victory);
    void OpenChest();
    void OfferClose();
    Routine BoxTimer();
    Routine CloseTimer();

    Handle<ui::Button> m_Box;
    Handle<ui::Label> m_BoxCountdown;
    Handle<ui::Widget> m_Prize;
    Handle<RewardIcon> m_Icon;
    Handle<ui::Button> m_CloseBtn;

    Chest m_Chest = Chest::Wooden;
    bool m_ChestWaits = false;
};

}  // namespace game
