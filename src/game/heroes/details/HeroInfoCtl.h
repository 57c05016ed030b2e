#pragma once

#include "engine/scene/ClipPlayer.h"
#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// A hero's figure on a stand in a popup. It breathes at rest, attacks when tapped and turns when dragged.
class HeroInfoCtl final : public Component {
public:
    void Bind(ui::Layout& part);
    void Update() override;

    // Replaces the figure, and gives it the aura of the hero's awakening.
    void SetHero(int hero);
    void Clear();
    void SetActive(bool active) { m_Stand->SetActive(active); }
    void Attack();
    // The attack clip's length, to the nearest millisecond.
    double GetAttackSeconds() const;

private:
    void Turn();

    Handle<ui::Widget> m_Part;
    Handle<Node> m_Stand;
    Handle<ClipPlayer> m_Animation;
    float m_Yaw = 0;
};

}  // namespace game
