/*
 * Picks rows out of the party effects by linear scan: one method gives the idx of the rows of a
 * type, the other turns such idx values into skill IDs.
 */
#include "game/tables/heroes/PartyEffectTable.h"

#include "engine/base/Lists.h"

namespace game {

std::vector<int> PartyEffectTable::GetPartyEffect(PartyEffectType type) const
{
    std::vector<int> effects;
    for (const PartyEffectRecord& effect : Rows()) {
        if (effect.type == type)
            effects.push_back(effect.idx);
    }
    return effects;
}

// The skills come in row order, not in the order of the argument, and an idx given twice adds no
// second skill.
std::vector<int> PartyEffectTable::GetPartyEffectSkill(const std::vector<int>& effects) const
{
    std::vector<int> skills;
    for (const PartyEffectRecord& effect : Rows()) {
        if (engine::Contains(effects, effect.idx))
            skills.push_back(effect.skillID);
    }
    return skills;
}

}  // namespace game
