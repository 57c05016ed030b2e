/*
 * Turns gold into levels for the party and the fairy, one tap at a time. Run looks for the
 * cheapest place afresh before each tap, because every purchase changes both the prices and the
 * gold.
 */
#include "game/core/PrefsMgr.h"
#include "game/heroes/levels/HeroLVUPItem.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <fmt/core.h>
#include <limits>

namespace playtest {

using namespace game;

namespace {

constexpr int Fairy = PartySize;  // a place after the party's slots
constexpr int Places = PartySize + 1;
constexpr int MostTaps = 60;
constexpr double RestSeconds = 15;

double Price(int place, int levels)
{
    // Infinity stands for an empty slot or a fairy at her highest level. It loses every comparison
    // with a real price and can't be paid, so if no place has a price, IsDue is false.
    constexpr double Never = std::numeric_limits<double>::infinity();
    if (place == Fairy)
        return Player().GetFairyIsMaxLv() ? Never : Player().GetFairyLvUpCost(levels);
    const int hero = Player().GetHeroSlot(place);
    return hero < 0 ? Never : HeroLVUPItem::GetLvUpPrice(hero, Player().GetHeroLv(hero), levels);
}

int Cheapest()
{
    int cheapest = 0;
    for (int place = 1; place < Places; ++place)
        cheapest = Price(place, 1) < Price(cheapest, 1) ? place : cheapest;
    return cheapest;
}

bool CanPay(double price)
{
    return price <= Player().GetResource(ItemId::Gold);
}

// Spends the gold on whoever is cheapest, hero or fairy, in the longest steps that leave the others their share.
class Levelling final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return CanPay(Price(Cheapest(), 1)); }
    double GetRestSeconds() const override { return RestSeconds; }

    void Run() override
    {
        if (!m_Hands.Tap("Hero0/Face"))
            return;
        // Buy does the work in the condition. The loop ends when the gold runs out, a tap fails or
        // the limit is reached.
        for (int tap = 0; tap < MostTaps && IsDue() && Buy(Cheapest()); ++tap) {
        }
    }

private:
    bool Buy(int place)
    {
        int step = 1;
        // A longer step is taken only if the gold would cover it for every place. With five
        // places, ten levels at 300 need 1500 gold; with less, the step stays 1.
        for (const int levels : {10, 100})
            step = CanPay(Price(place, levels) * Places) ? levels : step;
        // This tap only changes the step and buys nothing. The loop in Run calls again until the
        // setting matches, and each change counts towards MostTaps.
        if (Prefs().GetUp() != step)
            return m_Hands.Tap("Step");
        return m_Hands.Tap(place == Fairy ? "FairyLvUp" : fmt::format("Row{}/LvUp", place));
    }
};

}  // namespace

std::unique_ptr<Errand> LevelUp(Hands& hands, const Diary& diary)
{
    return std::make_unique<Levelling>(hands, diary);
}

}  // namespace playtest
