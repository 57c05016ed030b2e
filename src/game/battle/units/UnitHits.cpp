/*
 * Carries a hit from the unit that deals it to the units that take it. MakeHit freezes the
 * dealer's numbers, SendSkillDamage hands the hit to each receiver, and SetDamage on the receiver
 * decides whether it counts and sends it on as a blow, a heal, a taunt or a buff. The receiver's
 * own defense and avoidance are read only when the hit lands.
 */
#include "engine/device/Random.h"
#include "engine/scene/Model.h"
#include "game/battle/UnitMgr.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/units/Unit.h"
#include "game/core/Sounds.h"
#include "game/core/text/Numbers.h"
#include "game/core/text/Texts.h"
#include "text/battle.h"

namespace game {

namespace {

constexpr float ScatterSeconds = 0.5f;

}  // namespace

DamageParam Unit::MakeHit(int skill, DamageSource source) const
{
    DamageParam hit(m_TableNum, skill, source);
    hit.hitRate = GetHitRate();
    hit.peneration = GetPeneration();
    // The critical roll is made once here, so all receivers of one skill share its outcome.
    hit.SetDamage(GetNormalAttackDamage(), GetIsCritical(), GetCriticalAtkPercent());
    return hit;
}

std::vector<Unit*> Unit::GetReceivers(SkillTarget target)
{
    switch (target) {
    case SkillTarget::Self: return {this};
    case SkillTarget::OneAlly: return {Dice().Pick(Units().GetFighting(m_Side))};
    case SkillTarget::AllAllies: return Units().GetFighting(m_Side);
    // Without a target the list is empty and the skill reaches nobody.
    case SkillTarget::Foe: return m_Target ? std::vector{m_Target.Get()} : std::vector<Unit*>{};
    case SkillTarget::AllFoes: return Units().GetFighting(Opposite(m_Side));
    default: return {};
    }
}

void Unit::SendSkillDamage(SkillTarget target, const DamageParam& hit, bool scattered)
{
    for (Unit* receiver : GetReceivers(target)) {
        // Only a hero's scattered hits on enemies are spread over time; the rest land at once.
        if (scattered && m_Side == Side::Hero && receiver->m_Side == Side::Enemy)
            receiver->SetSkillEffect(hit);
        else
            receiver->SetDamage(hit);
    }
}

void Unit::SetSkillEffect(const DamageParam& hit)
{
    StartRoutine(ReceiveLater(hit));
}

// The hit is taken by value because the routine outlives the caller's reference once it waits.
Routine Unit::ReceiveLater(DamageParam hit)
{
    co_await Seconds(Dice().Range(0.f, ScatterSeconds));
    SetDamage(hit);
}

void Unit::SetDamage(const DamageParam& hit)
{
    const bool upstaged = Units().GetActiveSkill() && hit.source != DamageSource::Active;
    const DamageType type = hit.GetDamageType();
    if (upstaged || GetRemainHP() <= 0 || type == DamageType::Unknown)
        return;

    // For a blow or a heal this is hit points, for a taunt it is the chance of success, and for
    // other buffs it is not used.
    const double amount = hit.CalcDamage(GetDefense());
    if (type == DamageType::Attack)
        TakeBlow(hit, amount);
    else if (type == DamageType::Heal)
        TakeHeal(amount);
    else if (hit.effectType == AbilityType::Provocation)
        TakeTaunt(hit, amount);
    else
        SetActiveBuff(hit.skillID, hit.GetBuffDurationTime());

    // A dodged blow gets here too, so it also shows the effect and plays the sound.
    Effects().CreateHitEffect(GetNode(), hit.hitEffect);
    PlayEffectSound(hit.hitSound);
    if (GetRemainHP() <= 0)
        DeadStart();
}

void Unit::TakeBlow(const DamageParam& hit, double amount)
{
    using enum NumberKind;
    const bool isHero = m_Side == Side::Hero;
    if (!hit.CalcIsHit(GetAvoid())) {
        Effects().CreateDamageEffect(GetNode(), isHero ? Dodge : Miss,
                                     GetText(isHero ? Text::BlowDodged : Text::BlowMissed));
        return;
    }

    m_RemainHP -= amount;
    const NumberKind plain = isHero ? Wound : Damage;
    const NumberKind critical = isHero ? CriticalWound : Critical;
    Effects().CreateDamageEffect(GetNode(), hit.isCritical ? critical : plain, GetDoubleString(amount));
    m_Obj->GetInChildren<Model>()->Flash();
}

void Unit::TakeHeal(double amount)
{
    m_RemainHP += amount;
    // Only an enemy's cap counts the hit points that buffs add.
    if ((m_Side == Side::Hero ? m_RemainHP : GetRemainHP()) > GetMaxHP())
        m_RemainHP = GetMaxHP();
    // The number shown is the whole heal, even if the cap cut it: without buffs, a hero at 900 of
    // 1000 healed by 300 ends at 1000 and shows +300.
    Effects().CreateDamageEffect(GetNode(), NumberKind::Heal, "+" + GetDoubleString(amount));
}

void Unit::TakeTaunt(const DamageParam& hit, double chance)
{
    // A chance of 0.3 succeeds when the roll is below 0.3, and a chance of 0 never does.
    if (chance <= Dice().Range(0.f, 1.f))
        return;
    SetActiveBuff(hit.skillID, hit.GetBuffDurationTime());
    for (Unit* foe : Units().GetFighting(Opposite(m_Side)))
        foe->FindStart();
}

}  // namespace game
