#pragma once

#include "game/core/Popup.h"

namespace game {

// The few things that a new player should know, shown once before the first stage. The game waits for it.
class InfoMgr final : public NormalPopup<InfoMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(Callback onClosed);
    void Click_Close() override;

private:
    Callback m_OnClosed;
};

}  // namespace game
