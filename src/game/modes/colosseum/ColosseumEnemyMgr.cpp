#include "game/modes/colosseum/ColosseumEnemyMgr.h"

namespace game {
namespace {

// The third line of an opponent's artifact does not count.
constexpr int CountedLines = 2;

}  // namespace

void ColosseumEnemyMgr::SetStatus()
{
    m_Owner = *Opponents().FindSelected();
    EnemyMgr::SetStatus();
}

Unit::Rank ColosseumEnemyMgr::GetRank() const
{
    const OpponentRecord::Hero& hero = m_Owner.heroes.at(GetSlotNum());
    return {.lv = m_Owner.lv, .grade = hero.grade, .awaken = hero.awaken};
}

// A hero's avoidance, which unlike a monster's counts artifacts.
double ColosseumEnemyMgr::GetAvoid() const
{
    return Unit::GetAvoid();  // NOLINT(bugprone-parent-virtual-call)
}

float ColosseumEnemyMgr::GetTotalEquipAbility(AbilityType type) const
{
    float total = 0;
    for (const OpponentRecord::Artifact& worn : m_Owner.artifacts)
        total +=
            GetArtifactAbility({.type = worn.type, .enchant = worn.enchant, .awaken = worn.awaken}, type, CountedLines);
    return total;
}

GetBuffAbilityFlag ColosseumEnemyMgr::GetBuffSources(AbilityType /*type*/) const
{
    return Without(GetBuffAbilityFlag::All, GetBuffAbilityFlag::PlayerSkill);
}

}  // namespace game
