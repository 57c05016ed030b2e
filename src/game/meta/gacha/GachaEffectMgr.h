#pragma once

#include "game/core/Popup.h"
#include "game/server/Replies.h"

namespace engine {
class Animator;
}

namespace game {

class GachaItem;

// The reveal of what the server has drawn, all of which is granted by then: an intro, and then one card after
// another, each hero with a summoning of its own. A tap hurries one step along, and the skip button all of them.
class GachaEffectMgr final : public NormalPopup<GachaEffectMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(const std::vector<GachaResult>& results);
    void Close() override;
    // Its heroes come one after another, and a popup between two of them would stay over the next.
    bool IsPresentation() const override { return true; }

private:
    void HideResults();
    Routine ShowGacha(size_t firstSlot);
    Routine PlayIntro();
    Routine Reveal(size_t slot);
    Routine WaitOnClick(float seconds);
    bool IsIntroPlaying() const;
    void SkipIntro();
    void Click_OK();

    std::vector<Handle<Animator>> m_Intro;
    std::vector<Handle<GachaItem>> m_Items;
    Handle<ui::Widget> m_OKButton;
    Handle<ui::Widget> m_SkipButton;
    Handle<ui::Widget> m_AuraEffect;
    bool m_WasClick = false;
    bool m_WasSkip = false;
};

}  // namespace game
