/*
 * Shows one fusion material and sends taps on it to the FusionPanel above it in the node tree.
 */
#include "game/heroes/artifacts/ArtifactSlot.h"

#include "game/heroes/artifacts/FusionPanel.h"
#include "game/player/PlayerMgr.h"

namespace game {

void ArtifactSlot::Bind(ui::Layout& part)
{
    m_Icon.Bind(part);
    m_Piece = part.Get("Material");
    m_Flight = part.Get<ui::Tween>("Flight");
    // The range is an offset from rest: a part at (120, -40) moves its piece by (-120, 40), onto
    // the origin that its position is measured from.
    m_Flight->SetRange(Vec3(0), Vec3(-part.GetPosition(), 0));
    AddHandler("OnClick", [this](int) { GetNode().GetInParents<FusionPanel>()->Click_Slot(m_Slot); });
}

void ArtifactSlot::SetArtifact(int id)
{
    // After a flight the piece is still in the middle, so it is put back before the slot is drawn
    // again.
    m_Flight->Stop();
    m_Flight->ResetToBeginning();
    m_Piece->SetActive(id >= 0);
    if (id >= 0)
        m_Icon.SetArtifact(Player().GetArtifact(id));
}

}  // namespace game
