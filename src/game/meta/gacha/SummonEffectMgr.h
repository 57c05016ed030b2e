#pragma once

#include "engine/runtime/Signal.h"
#include "game/core/Popup.h"

namespace game {

enum class SummonKind {
    New,
    Duplicate,      // says how many shards the hero became
    FullyAwakened,  // shows every star
};

// Presents one hero on the whole screen: light gathers, the hero appears and shows off, and after a moment
// the popup closes by itself. A first tap brings the hero on at once, and a second one closes it.
class SummonEffectMgr final : public NormalPopup<SummonEffectMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(int hero, SummonKind kind);
    void Close() override;
    bool GetIsVisible() const { return IsOpen(); }
    bool IsPresentation() const override { return true; }

    Signal<bool> visibilityChanged;

private:
    Routine Summon(int hero, SummonKind kind);
    Routine Gather(int hero);
    Routine ShowOff();
    Routine Hold(float seconds, const bool* cutShort);
    void Introduce(int hero, SummonKind kind);
    void HideEffects();
    void Click_BG();

    Handle<Node> m_HeroPos;
    Handle<Node> m_GearEffect;
    Handle<Node> m_ThunderEffect;
    Handle<ui::Widget> m_Arrival;
    Handle<Node> m_Hero;
    bool m_SkipReady = false;
    bool m_SkipEnd = false;
};

}  // namespace game
