/*
 * Routes a purchase by its kind of price. Money goes to StoreMgr::BuyPackage, a video completes
 * the purchase in the callback given to ShowAD, and other prices ask first and then spend the
 * resource. The last two meet in CompletePurchase, which logs, delivers and records the daily
 * count.
 */
#include "game/meta/store/Offer.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/meta/store/StoreMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/player/VideoAdMgr.h"
#include "game/server/NetworkMgr.h"
#include "text/common.h"

namespace game {

namespace {

void CompletePurchase(const Offer& offer)
{
    Network().UpdatePackageLog(offer.package, offer.productID);
    Deliver(offer);
    if (offer.dailyCount >= 0)
        Player().SetStoreDaily(offer.package, offer.dailyCount);
}

void BuyOK(const Offer& offer)
{
    // A price of zero or less delivers nothing here, and UseResource is not even called.
    if (offer.priceValue > 0 && Player().UseResource(offer.priceIDX, offer.priceValue))
        CompletePurchase(offer);
}

}  // namespace

void Buy(const Offer& offer)
{
    if (offer.priceIDX == PriceId::Money)
        StoreMgr::BuyPackage(offer.productID);
    else if (offer.priceIDX == PriceId::Video)
        VideoAdMgr::Instance()->ShowAD([offer] { CompletePurchase(offer); });
    else
        AskToConfirm(Text::ConfirmPurchase, [offer] { BuyOK(offer); });
}

void Deliver(const Offer& offer)
{
    if (offer.resetItem >= 0)
        Player().AddResetItem(offer.resetItem, 1);
    if (offer.chargedItem >= 0)
        Player().UseChargedItem(offer.chargedItem);
    if (offer.buyText != TextId::None)
        ShowMessage(offer.buyText);
    PlaySound(Fx::Coins);
    StoreMgr::Give(offer.package);
}

}  // namespace game
