/*
 * Shows one slot of the secret store and sells it. A click asks for confirmation, BuyOK takes the
 * price, and Provide counts the sale, grants the product and redraws the card. The card keeps no
 * copy of its slot: each step reads the player's record anew by GetNum.
 */
#include "game/meta/store/StoreSecretItem.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/meta/store/StoreMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/display/PriceButton.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

const SecretStoreRecord& EntryIn(int slot)
{
    return Player().GetSecret_StoreProduct(StoreMgr::SecretTab, slot);
}

}  // namespace

void StoreSecretItem::Bind(ui::Layout& card)
{
    m_Card = card;
    m_Product = RewardIcon::In(card, "Reward", RewardIcon::Tap::ToolTip);
    AddHandler("Click_Buy", &StoreSecretItem::Click_Buy);
}

void StoreSecretItem::SetScreen()
{
    const SecretStoreRecord& entry = EntryIn(GetNum());
    const bool soldOut = IsSoldOut();
    // A slot that is sold out loses its special frame and shine, whatever its productSort.
    const bool highlighted = !soldOut && entry.productSort != 0;

    m_Product->Set(entry.product);
    m_Product->SetAmount(Format("x {0}", entry.product.count));
    m_Product->SetGrey(soldOut);
    m_Card->Get<ui::Label>("Name")->SetText(GetText(entry.name));
    m_Card->Get<ui::Sprite>("Back")->SetSprite(highlighted ? "Frame_shop_01" : "Frame_shop_00");
    m_Card->Get("Shine")->SetActive(highlighted);
    m_Card->Get("SoldOut")->SetActive(soldOut);

    ui::Button& button = *m_Card->Get<ui::Button>("Buy");
    button.SetOn(!soldOut);
    if (soldOut)
        SetPrice(button, "Empty", GetText(Text::StoreSoldOut));
    else
        SetPrice(button, entry.priceIDX, entry.priceValue);
}

bool StoreSecretItem::IsSoldOut() const
{
    // Provide lowers the count of Limited slots only, so buying does not use up the others.
    return Player().GetSecret_StoreSCnt(StoreMgr::SecretTab, GetNum()) == 0;
}

void StoreSecretItem::Click_Buy()
{
    PlayClick();
    if (!IsSoldOut())
        AskToConfirm(Text::ConfirmPurchase, Guarded(&StoreSecretItem::BuyOK));
}

void StoreSecretItem::BuyOK()
{
    const SecretStoreRecord& entry = EntryIn(GetNum());
    if (Player().UseResource(entry.priceIDX, entry.priceValue))
        Provide();
    else
        ShowMessage(Text::NotEnoughResources);
}

void StoreSecretItem::Provide()
{
    // Copied, not referenced, because the player's records change below while the product is still
    // needed for the grant and the message.
    const Reward product = EntryIn(GetNum()).product;
    if (Player().GetSecret_StoreSLimit(StoreMgr::SecretTab, GetNum()) == SecretStoreList::Limited)
        Player().UseSecret_StoreSCnt(StoreMgr::SecretTab, GetNum());
    if (Player().GrantReward(product, HeroLog::Changed))
        ShowReward(Text::SecretStoreBought, product);
    // Redrawn at once, since this class has no Update of its own to pick up the new count.
    SetScreen();
}

}  // namespace game
