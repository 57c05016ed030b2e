#pragma once

#include "game/core/Popup.h"

namespace game {

// The store's small print, which its layout holds.
class GachaTermMgr final : public NormalPopup<GachaTermMgr> {
public:
    void Bind(ui::Layout& /*layout*/) override { AddHandler("Click_Close", &GachaTermMgr::Click_Close); }
    void Show() { Open(); }
};

}  // namespace game
