/*
 * Draws one row of the list that InventoryMgr holds. The cell keeps no entry of its own: each
 * redraw looks it up again by row number, and a tap only passes that number back.
 */
#include "game/heroes/inventory/InventoryItem.h"

#include "game/core/text/Texts.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

void InventoryItem::Bind(ui::Layout& row)
{
    m_Icon.Bind(row);
    m_Worn = row.Get("Worn");
    m_New = row.Get("New");
    m_Selection = row.Get("Selection");
}

void InventoryItem::SetScreen()
{
    const InventoryMgr& inventory = *InventoryMgr::Instance();
    const InventoryEntry& entry = inventory.GetEntry(GetNum());
    if (entry.IsArtifact())
        m_Icon.SetArtifact(Player().GetArtifact(entry.id));
    else
        m_Icon.SetItem(entry.id, Format("{0:0}", Player().GetResourceDivision(entry.id)));
    // The type is tested first because an item's id is a row of the item table and must not be
    // looked up among the artifacts.
    m_Worn->SetActive(entry.IsArtifact() && Player().GetArtifactEquip(entry.id) > 0);
    m_New->SetActive(entry.isNew);
    m_Selection->SetActive(GetNum() == inventory.GetSelectedItem());
}

void InventoryItem::OnClick()
{
    InventoryMgr::Instance()->SelectItem(GetNum());
}

}  // namespace game
