#pragma once

#include "game/core/Popup.h"

namespace game {

// The emblem of victory or defeat that ends a colosseum battle. The battle takes it away again.
class ColosseumResultMgr final : public NormalPopup<ColosseumResultMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show(bool isWin);

private:
    Handle<ui::Widget> m_Win;
    Handle<ui::Widget> m_Lose;
};

}  // namespace game
