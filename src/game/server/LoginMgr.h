#pragma once

#include "game/core/Popup.h"

namespace game {

// Asks which account to play with: this device's guest, the games service's user or the social
// network's. Once that is stored, the title goes on to the tables and the login.
class LoginMgr final : public NormalPopup<LoginMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void Close() override;

private:
    void Click_Guest();
    void Click_GameCenter();
    void Click_Facebook();
};

}  // namespace game
