/*
 * Draws one row of the equip panel and handles its button. The state follows from the row's number
 * alone: rows from GetUsableRows() on are locked, those below the number of worn artifacts are
 * worn, and the rest are free. Taking an artifact off changes the account and has EquipMgr rebuild
 * its ids and redraw the rows, so the later artifacts move up.
 */
#include "game/heroes/artifacts/EquipItem.h"

#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/heroes/artifacts/EquipMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/player/PlayerMgr.h"
#include "text/artifacts.h"

namespace game {

void EquipItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_Icon.Bind(row);
    AddHandler("Click_Equip", &EquipItem::Click_Equip);
}

void EquipItem::SetScreen()
{
    const EquipMgr& panel = *EquipMgr::Instance();
    const bool locked = GetNum() >= EquipMgr::GetUsableRows();
    // Worn artifacts fill the rows from the top without gaps, so comparing the number with their
    // count is enough.
    const bool worn = !locked && GetNum() < panel.GetArtifactIDXCnt();

    const auto button = m_Row->Get<ui::Button>("Wear");
    button->SetActive(!locked);
    button->SetText(GetText(worn ? Text::TakeOff : Text::Wear));
    button->SetSprite(worn ? "Button_blue" : "Button_green");
    m_Row->Get<ui::Sprite>("Card")->SetSprite(locked ? "Card_grey" : "Card");
    m_Row->Get("Lock")->SetActive(locked);
    m_Row->Get("Free")->SetActive(!locked && !worn);
    m_Row->Get("Worn")->SetActive(worn);

    if (locked) {
        // Rows count from 0, so row 2 names 2 * 5 = 10 rebirths, the point where GetUsableRows()
        // becomes 10 / 5 + 1 = 3.
        SetTexts(GetText(Text::RowLocked), Format(Text::RowOpensAt, GetNum() * EquipMgr::RebirthsPerRow), "-");
    } else if (worn) {
        const int id = panel.GetArtifactIDX(GetNum());
        m_Icon.SetArtifact(Player().GetArtifact(id));
        SetTexts(Player().GetArtifactName(id), Player().GetArtifactDescription(id), EnchantText(id));
    } else {
        SetTexts(GetText(Text::RowFree), GetText(Text::RowFreeHint), "-");
    }
}

void EquipItem::SetTexts(const std::string& title, const std::string& info, const std::string& enchant)
{
    m_Row->Get<ui::Label>("Name")->SetText(title);
    m_Row->Get<ui::Label>("Info")->SetText(info);
    m_Row->Get<ui::Label>("Enchant")->SetText(enchant);
}

void EquipItem::Click_Equip()
{
    PlayClick();
    EquipMgr& panel = *EquipMgr::Instance();
    // A locked row hides its button, so what remains past the worn rows is a free one, which leads
    // to the inventory.
    if (GetNum() < panel.GetArtifactIDXCnt()) {
        Player().SetArtifactEquip(panel.GetArtifactIDX(GetNum()), 0);
        panel.SetScreen();
        return;
    }
    Hub::Get().ClosePanels();
    InventoryMgr::Instance()->Show(InventoryMgr::Tab::Artifacts);
}

}  // namespace game
