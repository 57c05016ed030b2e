#pragma once

#include "game/core/WayUp.h"

namespace game {

// The bottom bar and the main screen, as the screens below them see them.
class Hub : public WayUp<Hub> {
public:
    enum class Button { Store, Heroes, Gear, Challenge, Arena };
    enum class StoreTab { Diamonds, Gold };

    virtual void ShowBar() {}
    virtual void HideBar() {}

    // Closes whatever was opened from the bar, and lowers its panel.
    virtual void ClosePanels() {}
    virtual void OpenHeroPanel() {}
    virtual void OpenArenaPanel() {}
    virtual void OpenChallengeMenu() {}
    virtual void OpenRaidLobby() {}
    // Raises the panel and lights the button, but opens no screen.
    virtual void RaisePanel(Button /*button*/) {}

    virtual void RedrawMainScreen() {}
    virtual void OpenQuickBoss() {}
    virtual void OpenStore(StoreTab /*tab*/) {}
};

}  // namespace game
