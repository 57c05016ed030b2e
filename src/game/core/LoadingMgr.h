#pragma once

#include "game/core/Popup.h"

namespace game {

// One of the loading pictures, shown between scenes.
class LoadingMgr final : public NormalPopup<LoadingMgr> {
public:
    void Bind(ui::Layout& /*layout*/) override {}
    void Show();
};

}  // namespace game
