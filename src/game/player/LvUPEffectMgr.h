#pragma once

#include "game/core/Popup.h"

namespace game {

// Celebrates a new account level, with the bonus that it gives every hero. It closes by itself.
class LvUPEffectMgr final : public NormalPopup<LvUPEffectMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void Click_Close() override;

private:
    void SetScreen();
    void ShowLevel(const std::string& side, int lv);
    Routine CloseTimer();
};

}  // namespace game
