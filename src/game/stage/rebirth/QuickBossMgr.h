#pragma once

#include "game/core/Popup.h"

namespace game {

// Spends tickets to skip to a boss: one for that of this episode, ten for the last of these ten episodes.
class QuickBossMgr final : public NormalPopup<QuickBossMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

private:
    void Click_QuickBoss(int tickets);
};

}  // namespace game
