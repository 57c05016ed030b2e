/*
 * Turns the player's artifacts and resources into one flat list of entries for the chosen tab,
 * with one of them shown in the detail part. Opening and changing tabs both go through SetScreen,
 * which rebuilds the entries, then the scroll list, then the selection. A row number is an index
 * into m_Entries, so it holds only until the next rebuild.
 */
#include "game/heroes/inventory/InventoryMgr.h"

#include "game/core/Sounds.h"
#include "game/heroes/Screens.h"
#include "game/heroes/inventory/InventoryDetail.h"
#include "game/heroes/inventory/InventoryItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void InventoryMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<InventoryItem>("List");
    m_Detail = AddPart<InventoryDetail>(*layout.Get<ui::Layout>("Detail"));
    m_Tab = layout.GetAll<ui::Button>("Tab");
    // The button's number is cast straight to Tab, so the buttons must stand in the order of the
    // enum: number 2 opens Pieces.
    AddHandler("Click_Tab", [this](int tab) { Show(static_cast<Tab>(tab)); });
    AddHandler("Click_Close", &InventoryMgr::Click_Close);
}

void InventoryMgr::Show(Tab tab)
{
    m_Selected = tab;
    if (!IsOpen())
        Open();
    SetScreen();
}

void InventoryMgr::SetScreen()
{
    PlayClick();
    LightTab(m_Tab, m_Selected);
    // The entries come before the list is filled, since the cells read them through GetEntry.
    GetItem();
    m_List->Fill(static_cast<int>(m_Entries.size()));
    GetLayout().Get("Nothing")->SetActive(m_Entries.empty());
    SelectItem(m_Entries.empty() ? -1 : 0);
}

void InventoryMgr::GetItem()
{
    m_Entries.clear();
    if (Lists(Tab::Artifacts)) {
        // Two passes put what is worn ahead of the rest, while each group keeps the player's
        // order.
        AddArtifacts(true);
        AddArtifacts(false);
    }
    if (Lists(Tab::Pieces))
        AddItems(ItemType::Piece);
    if (Lists(Tab::Other)) {
        AddItems(ItemType::Material);
        AddItems(ItemType::Usable);
    }
}

void InventoryMgr::AddArtifacts(bool worn)
{
    for (const OwnedArtifact& artifact : Player().GetArtifacts()) {
        if ((artifact.equip > 0) == worn)
            m_Entries.push_back({.id = artifact.id, .isNew = artifact.isNew});
    }
}

void InventoryMgr::AddItems(ItemType type)
{
    for (int item = 0; item < Tables().GetItemCnt(); ++item) {
        if (Tables().GetItemType(item) == type && Player().GetResource(item) > 0)
            m_Entries.push_back({.type = type, .id = item, .isNew = Player().GetResourceAlarm(item)});
    }
}

void InventoryMgr::SelectItem(int row)
{
    // Set before the list is refreshed, because the cells compare their own number with it to
    // place the selection mark.
    m_SelectedItem = row;
    m_List->SetList();
    if (row < 0)
        m_Detail->Clear();
    else
        m_Detail->Show(GetEntry(row));
}

void InventoryMgr::Click_Close()
{
    PlayClick();
    Close();
    // The marks go only on closing, so a change of tab in between still shows what is new.
    Player().Badges().inventory = false;
    Player().ResetArtifactAlarm();
    Player().ResetResourceAlarm();
}

}  // namespace game
