/*
 * Works out what a blow, heal or buff does from the skill tables and the sender's numbers. The
 * constructor settles the effect type, on which SetDamage relies to rule out critical heals, and
 * the Calc methods combine the stored fields with the defence or avoidance passed in.
 */
#include "game/battle/DamageParam.h"

#include "engine/device/Random.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

namespace game {

DamageParam::DamageParam(int hero, int skill, DamageSource from) : skillID(skill), source(from)
{
    // Without a skill, effectType keeps its default DamageRate, so a normal blow counts as an
    // attack.
    if (skill < 0) {
        hitEffect = Tables().GetNormalHitEffect(hero);
        hitSound = Tables().GetNormalHitSound(hero);
        return;
    }
    effectType = Tables().GetSkillEffectType(skill, 0);
    hitEffect = Tables().GetSkillTargetEffect(skill);
    hitSound = Tables().GetSkillHitSound(skill);
}

void DamageParam::SetDamage(double base, bool rolledCritical, float multiplier)
{
    baseDamage = base;
    isCritical = rolledCritical && GetDamageType() != DamageType::Heal;
    critical = isCritical ? multiplier : 1;
}

DamageType DamageParam::GetDamageType() const
{
    using enum AbilityType;
    if (effectType == DamageRate)
        return DamageType::Attack;
    if (effectType == HealRate)
        return DamageType::Heal;
    const bool isBuff = effectType > HealRate && effectType < Count && effectType != ReduceColosseumWaitTimeRate;
    return isBuff ? DamageType::Buff : DamageType::Unknown;
}

double DamageParam::CalcDamage(double defense) const
{
    const double power = Tables().GetSkillEffectValue(skillID, 0);
    if (effectType == AbilityType::Provocation)
        return power / PerMille;
    if (effectType == AbilityType::HealRate)
        return baseDamage * power / PerMille;

    // A base of 100 against a defence of 40, with a penetration of 500 and a critical of 2, gives
    // (100 - 40 * 0.5) * 2 = 160.
    double damage = (baseDamage - defense * (1 - peneration / PerMille)) * critical;
    if (skillID >= 0)
        damage *= power / PerMille;
    return damage > 0 ? RoundEven(damage) : 1;
}

bool DamageParam::CalcIsHit(double avoid) const
{
    return RollPerMille(hitRate - avoid);
}

float DamageParam::GetBuffDurationTime() const
{
    return Tables().GetSkillDurationTime(skillID);
}

bool RollPerMille(double rate)
{
    // The draw runs from 0 to 999, so a rate of 300 succeeds on 301 draws of 1000, and a negative
    // one on none.
    return rate >= Dice().Range(0, static_cast<int>(PerMille));
}

}  // namespace game
