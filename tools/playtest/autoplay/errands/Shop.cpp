/*
 * Buys one offer per run from the summon and boost tabs. Wants says whether an offer is worth
 * having, CanHave whether it can be had now, and FindOffer returns the first that passes both.
 * IsDue and Run each search again, so the choice follows the current tickets, limits and
 * resources.
 */
#include "game/core/SystemMgr.h"
#include "game/meta/store/StoreMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <fmt/core.h>

namespace playtest {

using namespace game;

namespace {

constexpr int Summons = static_cast<int>(StoreTab::Summon);
constexpr int Boosts = static_cast<int>(StoreTab::Boosts);
constexpr double RestSeconds = 5;

struct Offer {
    int tab = 0;
    int row = 0;

    int Price() const { return Tables().GetStore_NormalPriceIDX(tab, row); }
    int Package() const { return Tables().GetStore_NormalPackageID(tab, row); }
    // Judges a package by the first thing in it.
    RewardType Kind() const { return Tables().GetPackageType(Package(), 0); }
};

bool CanHave(const Offer& offer)
{
    // A negative index means that the offer needs no ticket or has no limit.
    const int ticket = Tables().GetStore_NormalCI_IDX(offer.tab, offer.row);
    const int limit = Tables().GetStore_NormalRI_IDX(offer.tab, offer.row);
    if ((ticket >= 0 && Player().GetChargedItem(ticket) <= 0) ||
        (limit >= 0 && Player().GetResetItem(limit) >= Tables().GetResetItemMax(limit)))
        return false;
    // Only diamonds have a reserve: a draw for 300 needs 400 in hand, while other resources may be
    // spent to the last.
    const double spared = offer.Price() == ItemId::Diamond ? SparedDiamonds : 0;
    // A video has no price to pay, so it passes once the ticket and the limit allow it.
    return offer.Price() == PriceId::Video ||
           Player().GetResource(offer.Price()) - spared >= Tables().GetStore_NormalPriceValue(offer.tab, offer.row, 0);
}

// Diamonds are saved for the draw of many heroes at once. A video is watched for speed, or for a hero.
bool Wants(const Offer& offer)
{
    // Battle speed is settled here whatever its tab: only by video, and only while the bought
    // speed is no higher than 1.
    if (offer.Kind() == RewardType::BattleSpeed)
        return offer.Price() == PriceId::Video && Player().GetBoughtPlaySpeed() <= 1;
    // The second row counts as the great draw, so this depends on the order of the store table.
    const bool isGreatDraw = offer.row == 1;
    return offer.tab == Summons && (offer.Price() != ItemId::Diamond || isGreatDraw);
}

std::optional<Offer> FindOffer()
{
    // Summons are searched first, so a boost is taken only when no summon will do.
    for (const int tab : {Summons, Boosts}) {
        for (Offer offer{tab}; offer.row < Tables().GetStore_NormalTabCnt(tab); ++offer.row) {
            if (Wants(offer) && CanHave(offer))
                return offer;
        }
    }
    return std::nullopt;
}

// Draws heroes, and keeps the battle fast with what is free. The tutorial shows the store first.
class Shopping final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("GachaC") && FindOffer(); }
    double GetRestSeconds() const override { return RestSeconds; }

    void Run() override
    {
        const Offer offer = FindOffer().value_or(Offer{});
        if (m_Hands.Tap({"Menu/Store", fmt::format("Tab{}", offer.tab)}) && m_Hands.TapRow(offer.row, "Buy"))
            m_Hands.Confirm();
    }
};

}  // namespace

std::unique_ptr<Errand> Shop(Hands& hands, const Diary& diary)
{
    return std::make_unique<Shopping>(hands, diary);
}

}  // namespace playtest
