#pragma once

#include "game/core/Popup.h"

namespace game {

// Asks whether to quit. Its texts are system messages, so it works before the tables are in.
class QuitMgr final : public NormalPopup<QuitMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show() { Open(); }
    void Click_Accept();
};

}  // namespace game
