#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"

namespace game {

// The settings: sound, camera and language, the account, coupons, and a few ways out of the game. A change
// of account is only stored; the restart's login then uses it.
class OptionMgr final : public NormalPopup<OptionMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

private:
    void BindVolume(std::string_view slider, std::string_view group);
    void SetScreen();

    void ToggleCameraShake();
    void NextLanguage();
    void CloseAndRestart();
    void LogOut();
    void AskToWithdraw();
    void RedeemCoupon();
    void ReplayPrologue();
};

}  // namespace game
