/*
 * Lets the player pick a quantity of one item and trades it for another item, the one the table
 * names as its sale currency. The step buttons, the maximum button and the typed field all end in
 * SetQuantity, which keeps the number, the field and the price in agreement. Show must name the
 * item first, as the limit and the price both depend on it.
 */
#include "game/heroes/inventory/SellMgr.h"

#include "engine/base/Strings.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/artifacts.h"
#include "text/common.h"

#include <algorithm>
#include <limits>

namespace game {

void SellMgr::Bind(ui::Layout& layout)
{
    m_Icon.Bind(layout);
    m_Input = layout.Get<ui::TextInput>("Quantity");
    // The sum is made in 64 bits, so a step up from the largest int is cut back by SetQuantity
    // instead of overflowing.
    AddHandler("Click_Step", [this](int step) { SetQuantity(std::int64_t{m_Quantity} + step); });
    AddHandler("Click_Max", [this](int) { SetQuantity(GetMostToSell()); });
    AddHandler("Input_Submit", &SellMgr::Input_Submit);
    AddHandler("Click_Sell", &SellMgr::Click_Sell);
    AddHandler("Click_Close", &SellMgr::Click_Close);
}

void SellMgr::Show(int item)
{
    m_ItemIDX = item;
    Open();
    const ui::Layout& layout = GetLayout();
    m_Icon.SetItem(item, "");
    layout.Get<ui::Label>("Name")->SetText(Tables().GetItemName(item));
    layout.Get<ui::Label>("Stock")->SetText(Format("[FFC832]{0} [FFFFFF]{1}", Text::Max, Player().GetResource(item)));
    layout.Get<ui::Sprite>("Coin")->SetSprite(Format("Item{0}", Tables().GetItemSellIDX(item)));
    SetQuantity(1);
}

int SellMgr::GetMostToSell() const
{
    // The holding is clamped as a double before the cast, as it may exceed an int. The lower bound
    // of 1 keeps SetQuantity's range valid even when nothing is held; the sale itself is then
    // decided by UseResource.
    return static_cast<int>(std::clamp<double>(Player().GetResource(m_ItemIDX), 1, std::numeric_limits<int>::max()));
}

double SellMgr::GetProceeds() const
{
    return static_cast<double>(m_Quantity) * Tables().GetItemSellPrice(m_ItemIDX);
}

void SellMgr::SetQuantity(std::int64_t quantity)
{
    m_Quantity = static_cast<int>(std::clamp<std::int64_t>(quantity, 1, GetMostToSell()));
    // The clamped number is written back to the field: with 5 held, a typed 9 turns into 5.
    m_Input->SetValue(std::to_string(m_Quantity));
    GetLayout().Get<ui::Label>("Price")->SetText(Format("{0:0}", GetProceeds()));
}

void SellMgr::Input_Submit()
{
    // Text that is no number brings back the last quantity.
    SetQuantity(ParseInt(m_Input->GetValue()).value_or(m_Quantity));
}

void SellMgr::Click_Sell()
{
    PlayClick();
    // What stands in the field counts, whether or not it was entered with the key.
    Input_Submit();
    // When the stock can't be taken, nothing is paid and the popup stays open.
    if (!Player().UseResource(m_ItemIDX, m_Quantity))
        return;
    const Reward proceeds{RewardType::Item, Tables().GetItemSellIDX(m_ItemIDX), GetProceeds()};
    Player().AddResource(proceeds.id, proceeds.count);
    // The stock has changed and may be used up, so the inventory is listed anew, which also moves
    // its selection to the first row.
    InventoryMgr::Instance()->SetScreen();
    ShowReward(Text::Sold, proceeds);
    Close();
}

}  // namespace game
