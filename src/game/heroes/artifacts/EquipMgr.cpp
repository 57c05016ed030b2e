/*
 * Gathers the ids of the worn artifacts from the account and has the list draw its rows from them.
 * EquipItem calls SetScreen again after a change.
 */
#include "game/heroes/artifacts/EquipMgr.h"

#include "engine/ui/Label.h"
#include "game/core/text/Texts.h"
#include "game/heroes/artifacts/EquipItem.h"
#include "game/player/PlayerMgr.h"
#include "text/artifacts.h"

#include <algorithm>

namespace game {

int EquipMgr::GetUsableRows()
{
    // Whole division: 0 to 4 rebirths give 1 row, 5 give 2, and 20 or more give all 5.
    return std::clamp(Player().GetResurrection() / RebirthsPerRow + 1, 1, Rows);
}

void EquipMgr::Bind(ui::Layout& /*layout*/)
{
    m_List = AddList<EquipItem>("List");
}

void EquipMgr::Show()
{
    Open();
    SetScreen();
}

void EquipMgr::SetScreen()
{
    m_ArtifactIDX.clear();
    for (const OwnedArtifact& artifact : Player().GetArtifacts()) {
        if (artifact.equip > 0)
            m_ArtifactIDX.push_back(artifact.id);
    }
    // The ids must be ready by now, since the rows look them up. Locked rows are counted too, so
    // that they are shown.
    m_List->SetCnt(Rows);
    m_List->SetList();
    GetLayout().Get<ui::Label>("Count")->SetText(Format(Text::WornCount, GetArtifactIDXCnt(), GetUsableRows()));
}

}  // namespace game
