#pragma once

#include "game/core/Popup.h"

namespace engine {
class Animator;
}

namespace game {

class HeroInfoCtl;

// Celebrates an awakening: the hero's stars light one by one, and the new one bursts. It follows its two
// animations, the opening and the awakening, cannot be skipped, and closes by itself.
class HeroAwakeEffectMgr final : public NormalPopup<HeroAwakeEffectMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(int hero);
    void Close() override;
    bool IsPresentation() const override { return true; }

private:
    Routine Play(int hero);

    Handle<HeroInfoCtl> m_Figure;
    Handle<Animator> m_Opening;
    Handle<Animator> m_Awakening;
};

}  // namespace game
