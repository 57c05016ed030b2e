/*
 * Answers the questions about characters that need a search or a check for a negative index.
 */
#include "game/tables/heroes/HeroTable.h"

namespace game {

int HeroTable::GetCanHaveHeroCnt() const
{
    return CountRows(Rows(), [](const HeroRecord& hero) { return hero.awakenItemID >= 0; });
}

std::string HeroTable::GetHeroName(int hero) const
{
    // A negative index gets a visible placeholder, such as "UnknownHeroName:-1", and no row is
    // read.
    return hero < 0 ? Format("UnknownHeroName:{0}", hero) : GetText(Row(hero).name);
}

std::string HeroTable::GetHeroDescription(int hero) const
{
    return hero < 0 ? Format("UnknownHeroDescription:{0}", hero) : GetText(Row(hero).description);
}

int HeroTable::GetAwakenItemToHeroIDX(int item) const
{
    // The item must be a real one: -1 would match the first character that cannot be owned.
    return FindRow(Rows(), [&](const HeroRecord& hero) { return hero.awakenItemID == item; });
}

int HeroTable::GetValidSkillCount(int hero) const
{
    return CountRows(Row(hero).skillID, [](int skill) { return skill >= 0; });
}

int HeroTable::GetValidSkillID(int hero, int position) const
{
    // Empty slots do not use up position. With slots 7, -1, 9, position 1 passes 7, skips -1 and
    // finds 9 in slot 2.
    return GetSkillID(hero, FindRow(Row(hero).skillID, [&](int skill) { return skill >= 0 && position-- == 0; }));
}

int HeroTable::IndexOfHeroSkill(int hero, int skill) const
{
    return hero < 0 ? -1 : FindRow(Row(hero).skillID, [&](int held) { return held == skill; });
}

}  // namespace game
