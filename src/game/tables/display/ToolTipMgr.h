#pragma once

#include "game/core/Popup.h"
#include "game/core/Reward.h"

namespace game {

class RewardIcon;

// Explains a reward next to where it was touched. The next touch, anywhere, closes it.
class ToolTipMgr final : public NormalPopup<ToolTipMgr> {
public:
    void Bind(ui::Layout& layout) override;

    // At a position on the canvas. It stays shut for a kind of which there is nothing to say.
    void Show(Vec2 position, RewardType type, int id);
    void Click_Close() override { Close(); }

private:
    void SetPosition(Vec2 position);
    bool SetScreen(RewardType type, int id);

    Handle<ui::Widget> m_Window;
    Handle<RewardIcon> m_Icon;
};

}  // namespace game
