#pragma once

#include "game/core/Popup.h"

namespace game {

// Celebrates a new account level, with the bonus that it gives every hero. It closes by itself.
class LvUPEffectMgr final : public NormalPopup<LvUPEffectMgr> {
public:
    void Bind(ui::Layout& layout) override;
    // Over a hero's presentation it waits until the presentation is over.
    void Show();
    void Click_Close() override;
    void Update() override;

private:
    Routine ShowAfterPresentation();
    void SetScreen();
    void ShowLevel(const std::string& side, int lv);
    Routine CloseTimer();
};

}  // namespace game
