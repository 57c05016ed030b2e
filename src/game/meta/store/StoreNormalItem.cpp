/*
 * Shows a row of the normal store and keeps its button, tag and restock time up to date. SetScreen
 * loads the offer by open tab and row, and Update then settles on one of four states: the guide's
 * free draw, out of stock, buyable, or limit reached. While the guide's overlay is up, a click
 * passes the offer by and requests the guide's own draw from the server.
 */
#include "game/meta/store/StoreNormalItem.h"

#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/core/text/Numbers.h"
#include "game/meta/gacha/GachaPercentMgr.h"
#include "game/meta/store/StoreMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/meta.h"

#include <chrono>

namespace game {

namespace {

// By the period after which the counter starts over.
constexpr std::array LimitTexts{Text::StoreLimitEver, Text::StoreLimitDaily, Text::StoreLimitWeekly,
                                Text::StoreLimitMonthly};

// Adds up the gold slots of a package for the card's description. It asks for the same amount per
// slot as GiveSlot does on delivery, so the two have to change together. Slots of 500 and 700 give
// 1200; a package without gold gives 0.
double GoldIn(int package)
{
    double gold = 0;
    for (int slot = 0; slot < PackageSlots; ++slot) {
        if (Tables().GetPackageType(package, slot) == RewardType::Item &&
            Tables().GetPackageID(package, slot) == ItemId::Gold)
            gold += Player().GetRewardGoldWhenBuyProduct(package, slot);
    }
    return gold;
}

// Hours and minutes while an hour or more is left, then minutes and seconds.
std::string RestockText(double seconds)
{
    // Fractions of a second are cut off. 5400 seconds come out as 1 and 30, 125 seconds as 2 and
    // 5; hours do not roll over into days, so 90000 seconds give 25 and 0.
    const std::chrono::hh_mm_ss left(std::chrono::seconds(static_cast<long>(seconds)));
    const auto hours = static_cast<int>(left.hours().count());
    const auto minutes = static_cast<int>(left.minutes().count());
    if (hours > 0)
        return Format(Text::StoreRestocksIn, hours, minutes);
    return Format(Text::StoreRestocksIn, minutes, static_cast<int>(left.seconds().count()));
}

bool IsTutorialTreat()
{
    const Guide& guide = Guide::Get();
    // The first script counts only while the overlay is up, the second for as long as it plays.
    return (guide.IsOverlayUp() && guide.IsPlaying(Script::Gacha)) || guide.IsPlaying(Script::GachaC);
}

void DrawTutorialTreat()
{
    Time().SetScale(Player().GetPlaySpeed());
    // An overlay that belongs to another script matches neither branch, and no draw is requested.
    if (Guide::Get().IsPlaying(Script::Gacha))
        Network().UpdateGacha(GachaKind::HeroesOnly, 1);
    else if (Guide::Get().IsPlaying(Script::GachaC))
        Network().UpdateGacha(GachaKind::Elevenfold, GreatDrawCount);
}

}  // namespace

void StoreNormalItem::Bind(ui::Layout& card)
{
    // The base class finds the button and the tag that Update writes to.
    OfferItem::Bind(card);
    m_Restock = card.Get<ui::Label>("Restock");
    AddHandler("Click_Gacha", &StoreNormalItem::Click_Gacha);
}

void StoreNormalItem::SetScreen()
{
    const CSVMgr& tables = Tables();
    const StoreTab openTab = StoreMgr::Instance()->GetTab();
    const auto tab = static_cast<int>(openTab);
    const int row = GetNum();

    m_Offer = {.package = tables.GetStore_NormalPackageID(tab, row),
               .productID = tables.GetStore_NormalProductID(tab, row),
               .priceIDX = tables.GetStore_NormalPriceIDX(tab, row),
               .priceValue = tables.GetStore_NormalPriceValue(tab, row, 0),
               .resetItem = tables.GetStore_NormalRI_IDX(tab, row),
               .chargedItem = tables.GetStore_NormalCI_IDX(tab, row),
               .buyText = tables.GetStore_NormalBuyTextIDX(tab, row)};
    Describe(tables.GetStore_NormalName(tab, row),
             Format(tables.GetStore_NormalDescription(tab, row), GetDoubleString(GoldIn(m_Offer.package))),
             tables.GetStore_NormalTextureIDX(tab, row));
    m_Card->Get<ui::Sprite>("Notice")->SetSprite(
        Format("Icon_shop_itemnotice_{0}", tables.GetStore_NormalUp(tab, row)));
    m_Card->Get("Odds")->SetActive(openTab == StoreTab::Summon);
    Update();
}

void StoreNormalItem::Update()
{
    if (IsTutorialTreat()) {
        SetTag({});
        m_Restock->SetText("");
        // Under the overlay the button gives the guide's draw whatever the row has left, so it must not look
        // spent: the guide takes a spent button for one that can never be pressed, and gives up on it.
        if (Guide::Get().IsOverlayUp())
            ShowInsteadOfPrice(true, Text::StoreFree);
        else
            ShowCaptionAsPrice(Text::StoreFree);
        return;
    }
    SetTag(GetLimitText());
    // Stock is checked before the limit, so a row that has run out of both shows its restock time
    // and not the sold-out caption.
    if (m_Offer.chargedItem >= 0 && Player().GetChargedItem(m_Offer.chargedItem) <= 0) {
        ShowPrice(false, Text::StoreWatchVideo);
        m_Restock->SetText(RestockText(SecondsToRefill(m_Offer.chargedItem)));
        return;
    }

    const int counter = m_Offer.resetItem;
    // Without a counter there is no limit. With a maximum of 3, counts of 0 to 2 can be bought and
    // 3 is sold out.
    if (counter < 0 || Player().GetResetItem(counter) < Tables().GetResetItemMax(counter))
        ShowPrice(true, Text::StoreWatchVideo);
    else
        ShowInsteadOfPrice(false, Text::StoreSoldOut);
    m_Restock->SetText("");
}

std::string StoreNormalItem::GetLimitText() const
{
    const int counter = m_Offer.resetItem;
    const int period = Tables().GetResetItemReset(counter);
    // The empty text makes SetTag hide the tag, so a row without a limit, or with a period that
    // has no text, carries none.
    if (counter < 0 || period < 0 || period >= std::ssize(LimitTexts))
        return {};
    // The period is the index into LimitTexts: period 2 with 1 of 5 used takes the weekly text
    // with 1 and 5.
    return Format(LimitTexts[period], Player().GetResetItem(counter), Tables().GetResetItemMax(counter));
}

void StoreNormalItem::Click_Buy()
{
    // The overlay's path never reaches Buy, so the guide's draw charges no price and uses up
    // neither counter nor ticket here.
    if (!Guide::Get().IsOverlayUp()) {
        OfferItem::Click_Buy();
        return;
    }
    PlayClick();
    DrawTutorialTreat();
}

void StoreNormalItem::Click_Gacha()
{
    PlayClick();
    // The odds are looked up by slot 0 alone, so a package with a draw has to keep it in its first
    // slot.
    GachaPercentMgr::Instance()->Show(Tables().GetPackageID(m_Offer.package, 0),
                                      Tables().GetPackageValue(m_Offer.package, 0));
}

}  // namespace game
