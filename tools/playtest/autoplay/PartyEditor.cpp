/*
 * Ranks the heroes the player owns and puts the best of them into a party through its editing
 * screen. The check and the change use the same ranking, so a finished change satisfies the check
 * until the heroes themselves change.
 */
#include "playtest/autoplay/PartyEditor.h"

#include "engine/base/Lists.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {

using namespace game;

namespace {

// Levels are left out: gold soon makes them equal.
double Strength(int hero)
{
    constexpr double PerStarOrGrade = 0.25;
    // Each mark adds a quarter of the base: three marks multiply attack times health by 1.75.
    const int marks = Player().GetHeroAwaken(hero) + Player().GetHeroGrade(hero);
    return Tables().GetATK(hero) * Tables().GetHP(hero) * (1 + PerStarOrGrade * marks);
}

std::vector<int> Strongest()
{
    std::vector<int> heroes;
    for (int hero = 0; hero < Tables().GetHeroCnt(); ++hero) {
        if (Player().HasHero(hero))
            heroes.push_back(hero);
    }
    // A stable sort keeps equals in table order, so repeated calls pick the same heroes.
    std::ranges::stable_sort(heroes, std::greater(), Strength);
    heroes.resize(std::min<size_t>(heroes.size(), PartySize));
    return heroes;
}

}  // namespace

bool IsStrongest(PartyKind kind)
{
    return std::ranges::all_of(Strongest(), [&](int hero) { return Contains(Player().GetParty(kind).slots, hero); });
}

void ChooseStrongest(Hands& hands, PartyKind kind)
{
    const HeroSlots slots = Player().GetParty(kind).slots;
    const std::vector<int> wanted = Strongest();
    int slot = 0;
    for (const int hero : wanted) {
        if (Contains(slots, hero))
            continue;
        // Slots that already hold a wanted hero are left alone. With 4, 7 and 9 wanted and 7, 2
        // and 4 in the slots, only 9 is missing and it goes to slot 1.
        while (Contains(wanted, slots.at(slot)))
            ++slot;
        // Giving up here leaves the screen without its Ok.
        if (!hands.Tap(fmt::format("Slot{}", slot++)) || !TapHero(hands, hero, "Change"))
            return;
    }
    hands.Tap("Ok");
}

bool TapHero(Hands& hands, int hero, std::string_view control)
{
    // The list has its own order, so the hero's row has to be searched for.
    for (int row = 0; HeroListMgr::Instance()->IsOpen() && row < Tables().GetCanHaveHeroCnt(); ++row) {
        if (HeroListMgr::Instance()->GetHero(row) == hero)
            return hands.TapRow(row, control);
    }
    return false;
}

}  // namespace playtest
