/*
 * Keeps the clocks of the buffs apart from what they give: Extend and CountDown change only the
 * seconds, and the values stay as they were until Recompute.
 */
#include "game/battle/units/ActiveBuffs.h"

#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

// A buff that has run out keeps its entry, and so its place in the order.
void ActiveBuffs::Extend(int skill, float seconds)
{
    const auto known = std::ranges::find(m_Buffs, skill, &Buff::skill);
    if (known == m_Buffs.end())
        m_Buffs.push_back({.skill = skill, .secondsLeft = seconds});
    else
        known->secondsLeft += seconds;
}

bool ActiveBuffs::CountDown(float seconds)
{
    bool ranOut = false;
    for (Buff& buff : m_Buffs) {
        // Looks at the time before this step is taken off. A buff with 0.1 seconds left survives a
        // step of 0.2 and is reported by the next call, then by each one until Recompute.
        ranOut = ranOut || (buff.inForce && buff.secondsLeft <= 0);
        buff.secondsLeft = std::max(buff.secondsLeft - seconds, 0.f);
    }
    return ranOut;
}

void ActiveBuffs::Recompute()
{
    m_Values = {};
    for (Buff& buff : m_Buffs) {
        buff.inForce = buff.secondsLeft > 0;
        for (int slot = 0; buff.inForce && slot < SkillEffectSlots; ++slot)
            m_Values.Set(Tables().GetSkillEffectType(buff.skill, slot), Tables().GetSkillEffectValue(buff.skill, slot));
    }
}

}  // namespace game
