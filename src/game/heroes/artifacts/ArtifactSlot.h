#pragma once

#include "engine/ui/Tween.h"
#include "game/heroes/artifacts/GoodsIcon.h"

namespace game {

// One of the five places for a material. What lies in it flies to the middle when the fusion begins.
class ArtifactSlot final : public Component {
public:
    explicit ArtifactSlot(int slot) : m_Slot(slot) {}
    void Bind(ui::Layout& part);

    // Below 0 it is empty.
    void SetArtifact(int id);
    void FlyToMiddle() { m_Flight->PlayForward(); }

private:
    int m_Slot;
    GoodsIcon m_Icon;
    Handle<ui::Widget> m_Piece;
    Handle<ui::Tween> m_Flight;
};

}  // namespace game
