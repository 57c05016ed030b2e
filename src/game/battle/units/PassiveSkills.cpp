/*
 * Hands out passive skills by writing into the receivers. Each unit has one row per ally slot, and
 * an owner touches only the row of its own slot, so its gifts can be cleared without disturbing
 * those of others.
 */
#include "game/battle/units/PassiveSkills.h"

#include "game/battle/UnitMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

void Give(int skill, const Unit& owner, Unit& receiver)
{
    AbilityValues& row = receiver.PassiveBuffFrom(owner.GetSlotNum());
    // Adds rather than sets, so that several skills of one owner sum up in the row.
    for (int slot = 0; slot < SkillEffectSlots; ++slot)
        row.Add(Tables().GetSkillEffectType(skill, slot), Tables().GetSkillEffectValue(skill, slot));
}

}  // namespace

void SetPassiveSkill(Unit& owner)
{
    // Without this a second call would count every gift twice.
    ResetPassiveSkill(owner);
    // Awakening 2 looks at slots 0, 1 and 2.
    for (int slot = 0; slot <= owner.GetAwaken(); ++slot) {
        const int skill = Tables().GetSkillID(owner.GetTableID(), slot);
        if (Tables().GetSkillType(skill) != SkillType::Passive)
            continue;
        const SkillTarget target = Tables().GetSkillTarget(skill);
        for (Unit* ally : Units().GetFighting(owner.GetSide())) {
            if (target == SkillTarget::AllAllies || (target == SkillTarget::Self && ally == &owner))
                Give(skill, owner, *ally);
        }
    }
}

void ResetPassiveSkill(const Unit& owner)
{
    for (Unit* ally : Units().GetFighting(owner.GetSide()))
        ally->PassiveBuffFrom(owner.GetSlotNum()) = {};
}

}  // namespace game
