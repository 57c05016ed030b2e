#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"

namespace game {

class HeroAddItem;
class HeroLVUPItem;

// The panel on which gold becomes levels for the stage party and the fairy. Open or shut, it also keeps the
// fairy at work, and pays once a login for the time that the player was away.
class HeroAndFairyMgr final : public NormalPopup<HeroAndFairyMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show();
    void SetScreen();
    // Back to one level at a time.
    static void ResetUp();

    void Click_FairyLvUp();
    void Click_Up();

private:
    void SetHeroes();
    void SetFairy();
    void UpdateFairyWork();
    void UpdateFairyControls();

    std::vector<Handle<HeroLVUPItem>> m_HeroLvUpItems;
    std::vector<Handle<HeroAddItem>> m_HeroAddItems;
    Handle<ui::Bar> m_FairyWorkGage;
    Handle<ui::Button> m_FairyLvUpButton;
    bool m_OffineGoldReceived = false;
};

}  // namespace game
