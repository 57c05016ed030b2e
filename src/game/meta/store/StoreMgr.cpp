/*
 * Runs the popup that the normal and the secret store share. Show and ShowSecret go through
 * OpenAs, which sets the mode and its currency, and then through SetScreen, which gives rows to
 * the list in use and empties the others. While the popup is open, Update refreshes the balance
 * and, in the secret store, the restock controls. A restock is confirmed first, then paid with a
 * ticket or diamonds, and then the slots are drawn anew and the list refilled.
 */
#include "game/meta/store/StoreMgr.h"

#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/Tabs.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Numbers.h"
#include "game/meta/gacha/GachaTermMgr.h"
#include "game/meta/store/StoreDailyItem.h"
#include "game/meta/store/StoreNormalItem.h"
#include "game/meta/store/StoreSecretItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

int RestockPrice()
{
    return Tables().GetEvent_Count(EventCount::SecretStoreChangePrice);
}

// The lists lie on top of each other, so one without rows must not take the touches.
void FillOrHide(DynamicScroll& list, int rows)
{
    list.GetNode().SetActive(rows > 0);
    list.Fill(rows);
}

}  // namespace

double SecondsToRefill(int chargedItem)
{
    // The stored time is where the wait begins. With 1000 stored, a wait of 600 and the clock at
    // 1450, 150 seconds are left; from 1600 on the result stays at 0.
    const double refill = Player().GetChargedTime(chargedItem) + Tables().GetChargedItemTime(chargedItem);
    return std::max(refill - SystemMgr::GetTimestamp(), 0.0);
}

void StoreMgr::Bind(ui::Layout& layout)
{
    m_Offers = AddList<StoreNormalItem>("Offers");
    m_DailyOffers = AddList<StoreDailyItem>("DailyOffers");
    m_SecretOffers = AddList<StoreSecretItem>("SecretOffers");
    m_Tabs = layout.GetAll<ui::Button>("Tab");
    m_Balance = layout.Get<ui::Label>("Balance/Amount");
    m_RestockTimer = layout.Get<ui::Label>("RestockTimer");
    m_FreeRestock = layout.Get<ui::Button>("FreeRestock");
    m_PaidRestock = layout.Get<ui::Button>("PaidRestock");
    AddHandler("Click_Tab", &StoreMgr::Click_Tab);
    AddHandler("Click_Change", &StoreMgr::Click_Change);
    AddHandler("Click_Term", &StoreMgr::Click_Term);
    AddHandler("Click_Close", &StoreMgr::Click_Close);
}

void StoreMgr::Update()
{
    if (!IsOpen())
        return;
    m_Balance->SetText(Format("{0:n0}", Player().GetResource(m_ItemNum)));
    if (m_Secret)
        ShowRestock();
}

void StoreMgr::Show(StoreTab tab)
{
    OpenAs(false);
    SetScreen(tab);
}

void StoreMgr::ShowSecret()
{
    OpenAs(true);
    SetScreen(StoreTab::Diamonds);
}

bool StoreMgr::HasFreeRestock()
{
    return Player().GetChargedItem(TicketId::SecretStoreChange) > 0;
}

void StoreMgr::OpenAs(bool secret)
{
    // Both fields are needed by the Update at the end, which shows the balance of m_ItemNum and
    // refreshes the restock controls only if m_Secret is set.
    m_Secret = secret;
    m_ItemNum = secret ? ItemId::StarToken : ItemId::FreeDiamond;
    Open();

    const ui::Layout& layout = GetLayout();
    layout.Get("Normal")->SetActive(!secret);
    layout.Get("Secret")->SetActive(secret);
    layout.Get("Terms")->SetActive(!secret);
    layout.Get<ui::Label>("Title")->SetText(GetText(secret ? Text::SecretStoreTitle : Text::StoreTitle));
    layout.Get<ui::Sprite>("Balance/Icon")->SetSprite(Format("Item{0}", m_ItemNum));
    Update();
}

void StoreMgr::SetScreen(StoreTab tab)
{
    // Stored before the lists are filled, because StoreNormalItem finds its table row through
    // GetTab.
    m_Tab = tab;
    LightTab(m_Tabs, tab);
    const bool daily = tab == StoreTab::Daily;
    // ShowSecret passes StoreTab::Diamonds, so without the test of m_Secret the diamond rows would
    // be filled along with the secret slots. Daily, with the value 5, is no tab of the normal
    // table and must not be looked up there.
    FillOrHide(*m_Offers, m_Secret || daily ? 0 : Tables().GetStore_NormalTabCnt(static_cast<int>(tab)));
    FillOrHide(*m_DailyOffers, daily ? Tables().GetStore_DailyCnt() : 0);
    FillOrHide(*m_SecretOffers, m_Secret ? SecretStoreSlots : 0);
}

void StoreMgr::ShowRestock()
{
    constexpr int Units = 3;
    const bool free = HasFreeRestock();
    m_FreeRestock->SetActive(free);
    m_PaidRestock->SetActive(!free);
    m_PaidRestock->SetText(Format("{0}\n    {1}", Text::SecretStoreRestock, RestockPrice()));
    m_RestockTimer->SetText(free ? ""
                                 : Format("{0} : {1}", Text::SecretStoreNextFree,
                                          GetDateTime(SecondsToRefill(TicketId::SecretStoreChange), Units)));
}

void StoreMgr::Restock()
{
    Player().ResetSecret_Store(SecretTab);
    // The tab stays the same; the call is made to refill the list, so that the cards read the
    // newly drawn slots.
    SetScreen(m_Tab);
}

void StoreMgr::FreeChange()
{
    Player().UseChargedItem(TicketId::SecretStoreChange);
    Restock();
}

void StoreMgr::DiamondChange()
{
    // The result of the payment decides, not the balance seen at the click, which may have changed
    // while the question was open.
    if (Player().UseResource(ItemId::Diamond, RestockPrice()))
        Restock();
}

void StoreMgr::Click_Tab(StoreTab tab)
{
    PlayClick();
    SetScreen(tab);
}

void StoreMgr::Click_Change()
{
    PlayClick();
    // A ticket goes before diamonds, so the player is not asked to pay while a free restock is
    // left.
    if (HasFreeRestock())
        AskToConfirm(Text::SecretStoreAskFree, Guarded(&StoreMgr::FreeChange));
    else if (Player().GetResource(ItemId::Diamond) >= RestockPrice())
        AskToConfirm(Text::SecretStoreAskDiamonds, Guarded(&StoreMgr::DiamondChange));
    else
        AskToConfirm(Text::OfferDiamondStore, PlayerMgr::DiaStore);
}

void StoreMgr::Click_Term()
{
    PlayClick();
    GachaTermMgr::Instance()->Show();
}

void StoreMgr::Click_Close()
{
    PlayClick();
    Hub::Get().ClosePanels();
    Close();
}

}  // namespace game
