#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Hub.h"
#include "game/core/Popup.h"

namespace game {

class HeroBtn;

// The bar along the bottom of every battle: the party's portraits and, on the stage, five menu buttons.
// Most of its screens open once a sheet has slid up behind them. It is the Hub of the floors below.
class BottomUIMgr final : public NormalPopup<BottomUIMgr>, public Hub {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show();
    void SetScreen();

    // Lowers the sheet and closes every screen that the bar opens; the bar itself stays.
    void Click_Close() override;
    void Click_Face();
    void Click_Tower() { SlideUp(Button::Challenge, Contents::Tower); }

    static void OpenBoostStore();

    void ShowBar() override { Show(); }
    void HideBar() override { Close(); }
    void ClosePanels() override { Click_Close(); }
    void OpenHeroPanel() override { Click_Face(); }
    void OpenArenaPanel() override { Click_Arena(); }
    void OpenChallengeMenu() override;
    void OpenRaidLobby() override;
    void RaisePanel(Button button) override;
    void RedrawMainScreen() override;
    void OpenQuickBoss() override;
    void OpenStore(StoreTab tab) override;

private:
    // What opens when the sheet is up.
    enum class Contents { None, HeroAndFairy, Equip, Challenge, Colosseum, Tower };

    void Click_Store();
    void Click_Group();
    void Click_Artifact();
    void Click_Challenge();
    void Click_Arena();

    void Select(Button button);
    void Light(Button button, bool lit);
    void SlideUp(Button button, Contents contents);
    void BottomBackgroundEnd();

    std::vector<Handle<ui::Button>> m_BottomButton;
    std::vector<Handle<ui::Tween>> m_Highlight;
    Handle<ui::Tween> m_BottomBackground;
    std::vector<Handle<HeroBtn>> m_HeroBtn;
    Button m_SelectedButton = Button::Store;
    Contents m_Contents = Contents::None;
};

}  // namespace game
