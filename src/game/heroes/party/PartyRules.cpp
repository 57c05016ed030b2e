/*
 * Orders heroes for the list and works out the slots after a change. Both work on values they are
 * given and return or sort in place, so the caller decides when a new party is kept.
 */
#include "game/heroes/party/PartyRules.h"

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

// Compared key by key; the greater comes first.
std::array<int, 4> RankOf(int hero, HeroOrder order)
{
    // The row number is negated so that the lower one wins a tie under a descending sort. By level
    // alone the unused keys are zero and decide nothing.
    const int lv = Player().GetHeroLv(hero);
    switch (order) {
    case HeroOrder::Grade: return {Player().GetHeroGrade(hero), lv, Tables().GetGrade(hero), -hero};
    case HeroOrder::Awakening: return {Player().GetHeroAwaken(hero), lv, Tables().GetAwaken(hero), -hero};
    default: return {lv, -hero};
    }
}

}  // namespace

void SortHeroes(std::vector<int>& heroes, HeroOrder order)
{
    std::ranges::sort(heroes, std::greater(), [order](int hero) { return RankOf(hero, order); });
}

HeroSlots WithHeroIn(HeroSlots slots, int slot, int hero)
{
    // The old member must go to the hero's former slot before being overwritten. With 4, 7, -1 and
    // hero 4 put in slot 2, this gives -1, 7, 4, which closes up to 7, 4.
    std::ranges::replace(slots, hero, int{slots.at(slot)});
    slots.at(slot) = hero;
    HeroSlots closedUp = EmptySlots;
    std::ranges::copy_if(slots, closedUp.begin(), [](int member) { return member >= 0; });
    return closedUp;
}

}  // namespace game
