/*
 * Shows the chosen inventory entry and acts on its two buttons. Show keeps a copy of the entry,
 * and the click handlers and their confirmations work on that copy. The same buttons serve both
 * kinds: an artifact is decomposed and worn or taken off, an item is sold or used. After an
 * artifact changes, the inventory is redrawn.
 */
#include "game/heroes/inventory/InventoryDetail.h"

#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Numbers.h"
#include "game/heroes/artifacts/ArtifactPrices.h"
#include "game/heroes/artifacts/EquipMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/heroes/inventory/SellMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/artifacts.h"

namespace game {

namespace {

// The offering's description tells what the served temple's next donation takes.
std::string DescriptionOf(int item)
{
    const std::string description = Tables().GetItemDescription(item);
    if (item != ItemId::Offering)
        return description;
    const int grade = Player().GetTempleGrade();
    // The description is itself the format string. Grades count from 0 in the state and from 1 in
    // the text, so grade 2 is filled in as 3.
    return Format(description, Tables().GetTempleStep(Player().GetTemple(), grade), grade + 1);
}

// Both the question and the payout use this, so the player gets the number that was announced. The
// artifact must still be owned.
double StonesFrom(int artifactId)
{
    const OwnedArtifact& artifact = Player().GetArtifact(artifactId);
    return ArtifactPrices::Of(artifact.type).Decomposed(artifact.enchant);
}

// A usable item leads to the place where it is spent.
void Use(int item)
{
    InventoryMgr& inventory = *InventoryMgr::Instance();
    switch (item) {
    case ItemId::FreeDiamond:
    case ItemId::Diamond:
    case ItemId::RelicKey:
        // The inventory closes before the store opens; the quick boss opens without closing it.
        inventory.Click_Close();
        Hub::Get().OpenStore(Hub::StoreTab::Diamonds);
        break;
    case ItemId::QuickBossTicket: Hub::Get().OpenQuickBoss(); break;
    case ItemId::Offering:
        inventory.Click_Close();
        Hub::Get().ClosePanels();
        System().MoveScene(SceneName::Temple);
        break;
    // Any other item does nothing when used.
    default: break;
    }
}

}  // namespace

void InventoryDetail::Bind(ui::Layout& part)
{
    m_Part = part;
    m_Content = part.Get("Chosen");
    m_Icon.Bind(part);
    AddHandler("Click_Sell", &InventoryDetail::Click_Sell);
    AddHandler("Click_Equip", &InventoryDetail::Click_Equip);
}

void InventoryDetail::Show(const InventoryEntry& entry)
{
    m_Entry = entry;
    m_Content->SetActive(true);
    // Usable items get only the use button, artifacts get both, and the rest can only be sold.
    m_Part->Get("Sell")->SetActive(entry.type != ItemType::Usable);
    m_Part->Get("Use")->SetActive(entry.type == ItemType::Usable || entry.IsArtifact());
    if (entry.IsArtifact())
        ShowArtifact();
    else
        ShowItem();
}

void InventoryDetail::ShowArtifact()
{
    const OwnedArtifact& artifact = Player().GetArtifact(m_Entry.id);
    m_Icon.SetArtifact(artifact);
    SetText("Name", Player().GetArtifactName(artifact.id));
    SetText("Stock", "");
    SetText("Info", Player().GetArtifactDescription(artifact.id));
    SetText("Sell", GetText(Text::Decompose));
    SetText("Use", GetText(artifact.equip > 0 ? Text::TakeOff : Text::Wear));
    // Green confirms; taking off is the secondary way, as in the equipment panel.
    m_Part->Get<ui::Button>("Use")->SetSprite(artifact.equip > 0 ? "Button_blue" : "Button_green");
    SetSellPrice(Tables().GetArtifactSellIDX(artifact.type), Tables().GetArtifactSellPrice(artifact.type));
}

void InventoryDetail::ShowItem()
{
    const int item = m_Entry.id;
    m_Icon.SetItem(item, "");
    SetText("Name", Tables().GetItemName(item));
    SetText("Stock", Format("[FCF06DFF]{0} [B28021FF]{1}", Player().GetResourceDivision(item), Text::CountUnit));
    SetText("Info", DescriptionOf(item));
    SetText("Sell", GetText(Text::Sell));
    SetText("Use", GetText(Text::UseItem));
    m_Part->Get<ui::Button>("Use")->SetSprite("Button_green");
    SetSellPrice(Tables().GetItemSellIDX(item), Tables().GetItemSellPrice(item));
    // A negative index means that the item has no price, so the button that Show has just turned
    // on goes off again.
    if (Tables().GetItemSellIDX(item) < 0)
        m_Part->Get("Sell")->SetActive(false);
}

void InventoryDetail::SetText(std::string_view label, const std::string& text)
{
    m_Part->Get<ui::Label>(label)->SetText(text);
}

// A negative item hides the whole price and leaves its old text untouched.
void InventoryDetail::SetSellPrice(int item, int price)
{
    m_Part->Get("Worth")->SetActive(item >= 0);
    if (item < 0)
        return;
    m_Part->Get<ui::Sprite>("Coin")->SetSprite(Format("Item{0}", item));
    SetText("Price", item == ItemId::Gold ? GetDoubleString(price) : std::to_string(price));
}

void InventoryDetail::Click_Sell()
{
    // Selling items has its own popup; the rest of this method is for artifacts.
    if (!m_Entry.IsArtifact()) {
        SellMgr::Instance()->Show(m_Entry.id);
        return;
    }
    // An awakened artifact gets a question of its own, since its awakening is lost too.
    const bool awakened = Player().GetArtifactAwaken(m_Entry.id) != 0;
    AskToConfirmLoss(Format(awakened ? Text::ConfirmDecomposeAwakened : Text::ConfirmDecompose, StonesFrom(m_Entry.id)),
                     Guarded(&InventoryDetail::DecompositionOK));
}

void InventoryDetail::DecompositionOK()
{
    // Worked out before the removal, because it reads the artifact's type and enchant level.
    const double stones = StonesFrom(m_Entry.id);
    Player().AddResource(ItemId::Stone, stones);
    Player().RemoveArtifact(m_Entry.id);
    InventoryMgr::Instance()->SetScreen();
    ShowReward(Text::Decomposed, {RewardType::Item, ItemId::Stone, stones});
}

void InventoryDetail::Click_Equip()
{
    if (!m_Entry.IsArtifact()) {
        Use(m_Entry.id);
    } else if (Player().GetArtifactEquip(m_Entry.id) > 0) {
        // Taking off needs no confirmation and no free row, unlike wearing.
        Player().SetArtifactEquip(m_Entry.id, 0);
        InventoryMgr::Instance()->SetScreen();
    } else {
        AskToConfirm(Text::ConfirmWear, Guarded(&InventoryDetail::EquipOK));
    }
}

void InventoryDetail::EquipOK()
{
    // Rows are counted only after the player confirms. With three usable rows and three artifacts
    // worn, the request ends here with nothing changed.
    const int rows = EquipMgr::GetUsableRows();
    if (Player().GetArtifactEquipCnt() >= rows) {
        // If every row is already usable, the message says that all are taken; otherwise it says
        // that none is free.
        ShowMessage(rows == EquipMgr::Rows ? Text::AllRowsWorn : Text::NoFreeRow);
        return;
    }
    Player().SetArtifactEquip(m_Entry.id, 1);
    ShowMessage(Text::NowWorn);
    InventoryMgr::Instance()->SetScreen();
}

}  // namespace game
