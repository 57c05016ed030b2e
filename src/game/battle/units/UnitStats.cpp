/*
 * Works out a unit's current stats from its table values, rank, equipment, buffs and the account's
 * bonuses, and keeps its active buffs and cooldowns. Buffs are summed in GetTotalBuffAbilityValue,
 * where flags choose the sources that count; attack, defense and the boosted maximum of hit points
 * then go through Boost. Nothing is cached here except the active buffs, so a stat can differ from
 * one call to the next. Cooldowns are kept as the timestamp at which they end.
 */
#include "engine/base/Saturate.h"
#include "game/battle/units/Unit.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"
#include "game/tables/heroes/GradeBonus.h"

#include <algorithm>

namespace game {

using enum AbilityType;
using Flag = GetBuffAbilityFlag;

namespace {

constexpr int HitRatePerGrade = 100;
// For each grade of all the account's heroes together.
constexpr int HpPerOwnedGrade = 500;
constexpr int StatPerOwnedGrade = 50;

bool Has(Flag flags, Flag flag)
{
    // Taking the flag out changes the set only if it was in it.
    return Without(flags, flag) != flags;
}

float Sum(std::span<const AbilityValues> rows, AbilityType type)
{
    float sum = 0;
    for (const AbilityValues& row : rows)
        sum += static_cast<float>(row[type]);
    return sum;
}

}  // namespace

float Unit::GetGradeRate() const
{
    // A negative grade counts as grade 0. The bonus is per mille, so 150 gives a rate of 0.15.
    return static_cast<float>(GradeBonus(std::max(m_Rank.grade, 0))) / PerMille;
}

double Unit::Boost(double base, AbilityType rate, AbilityType value, Flag sources, int perGrade) const
{
    const AccountBonus account = GetAccountBonus();
    // Rates are added to one another, not compounded. With a base of 1000, equipment of 200 per
    // mille, a buff rate of 0.1, a grade rate of 0.15 and no account rates, the factor is 1.45 and
    // the product 1450. The flat amounts are added after that and are not scaled.
    const double gear = GetTotalEquipAbility(rate) / PerMille + (GetTotalBuffAbilityRate(rate, sources) + 1.0);
    const double factor = account.collection / PerMille + gear + GetGradeRate() + account.lvRate;
    return base * factor + static_cast<double>(account.gradeSum) * perGrade + GetTotalEquipAbility(value) +
           GetTotalBuffAbilityValue(value, sources);
}

double Unit::GetMaxHP() const
{
    return RoundEven(m_MaxHP * (1 + GetGradeRate()) + GetAddedHP());
}

double Unit::GetBoostedMaxHP() const
{
    // Active skills are left out of the boost because GetAddedHP brings them in; otherwise they
    // would count twice.
    const Flag lasting = Without(GetBuffSources(AddHpRate), Flag::ActiveSkill);
    return RoundEven(Boost(m_MaxHP, AddHpRate, AddHpValue, lasting, HpPerOwnedGrade) + GetAddedHP());
}

double Unit::GetAddedHP() const
{
    const float rate = GetTotalBuffAbilityRate(AddHpRate, Flag::ActiveSkill);
    // The rate applies to the plain m_MaxHP, without the grade: 2000 with a rate of 0.1 and a
    // value of 50 gives 250. A negative rate adds nothing, but the flat value is not held at zero.
    return std::max(m_MaxHP * (1.0 + rate) - m_MaxHP, 0.0) + GetTotalBuffAbilityValue(AddHpValue, Flag::ActiveSkill);
}

double Unit::GetHPShare() const
{
    const double maximum = GetMaxHP();
    return maximum > 0 ? GetRemainHP() / maximum : 0;
}

double Unit::GetNormalAttackDamage() const
{
    const double base = Tables().GetTotalATK(m_TableNum, m_Rank.lv);
    return RoundEven(Boost(base, AddAttackRate, AddAttackValue, GetBuffSources(AddAttackRate), StatPerOwnedGrade));
}

double Unit::GetDefense() const
{
    const double base = Tables().GetTotalDEF(m_TableNum, m_Rank.lv);
    return RoundEven(Boost(base, AddDefenseRate, AddDefenseValue, GetBuffSources(AddDefenseRate), StatPerOwnedGrade));
}

float Unit::GetBonus(AbilityType type) const
{
    return GetTotalEquipAbility(type) + GetTotalBuffAbilityValue(type, GetBuffSources(type));
}

bool Unit::GetIsCritical() const
{
    // Each call rolls anew, so the result must be kept if it is needed twice. A table value of 150
    // and a bonus of 100 make a chance of 250 per mille.
    return RollPerMille(RoundEven(GetBonus(AddCriticalRate) + static_cast<float>(Tables().GetCritical(m_TableNum))));
}

float Unit::GetCriticalAtkPercent() const
{
    const auto own = static_cast<float>(Tables().GetCriticalATK(m_TableNum));
    // This is a multiplier, not a percentage: a bonus of 200 and an own value of 300 give 1.5.
    return (GetBonus(AddCriticalAttackRate) + own + PerMille) / PerMille;
}

double Unit::GetPeneration() const
{
    return static_cast<double>(GetBonus(AddPenerationRate)) + Tables().GetPenetration(m_TableNum);
}

double Unit::GetHitRate() const
{
    return static_cast<double>(GetBonus(AddHitRate)) + Tables().GetHitRate(m_TableNum) + HitRatePerGrade * m_Rank.grade;
}

double Unit::GetAvoid() const
{
    const float buffs = GetTotalBuffAbilityRate(AddAvoidRate, GetBuffSources(AddAvoidRate));
    // Unlike the hit rate, the bonuses scale the table value instead of adding to it: 200 with 100
    // per mille from equipment and a buff rate of 0.05 gives 230, and 0 stays 0.
    const float factor = GetTotalEquipAbility(AddAvoidRate) / PerMille + buffs + 1;
    return RoundEven(factor * static_cast<float>(Tables().GetAvoid(m_TableNum)));
}

bool Unit::IsServedBy(ArtifactTarget target, int value) const
{
    switch (target) {
    case ArtifactTarget::Race: return value == Tables().GetRace(m_TableNum);
    case ArtifactTarget::Class: return value == Tables().GetType(m_TableNum);
    case ArtifactTarget::Hero: return value == m_TableNum;
    case ArtifactTarget::Player: return true;
    default: return false;
    }
}

float Unit::GetArtifactAbility(const OwnedArtifact& artifact, AbilityType type, int lines) const
{
    const CSVMgr& tables = Tables();
    if (!IsServedBy(tables.GetTargetType(artifact.type), tables.GetTargetValue(artifact.type)))
        return 0;
    float total = 0;
    for (int line = 0; line < lines; ++line) {
        // Several lines may have the same ability, so their values add up.
        if (tables.GetArtifactAbilityType(artifact.type, line) == type)
            total += tables.GetArtifactAbilityTotalValue(artifact.type, artifact.enchant, line, artifact.awaken);
    }
    return total;
}

// The player's, whichever side the unit is on.
std::span<const AbilityValues> Unit::GetPartyBuffs() const
{
    return Player().GetParty(PartyKind::Normal).buffs;
}

float Unit::GetTotalBuffAbilityValue(AbilityType type, Flag flags) const
{
    float total = 0;
    if (Has(flags, Flag::PassiveSkill))
        total += Sum(m_PassiveBuff, type);
    if (Has(flags, Flag::ActiveSkill))
        total += static_cast<float>(m_ActiveBuff[type]);
    if (Has(flags, Flag::PartyEffect))
        total += Sum(GetPartyBuffs(), type);
    if (Has(flags, Flag::PlayerSkill))
        total += Player().GetPlayerSkillBuff(type);
    return total;
}

float Unit::GetTotalBuffAbilityRate(AbilityType type, Flag flags) const
{
    return GetTotalBuffAbilityValue(type, flags) / PerMille;
}

bool Unit::GetApplyBuff(AbilityType type) const
{
    // Only the passive row of the unit's own slot is looked at, and the slot is compared with
    // PartySize first to keep the index in range.
    return m_ActiveBuff[type] != 0 || (m_SlotNum < PartySize && m_PassiveBuff[m_SlotNum][type] != 0);
}

void Unit::SetActiveBuff(int skill, float seconds)
{
    m_ActiveBuff.Extend(skill, seconds);
    ApplyActiveBuff();
}

// The hit points that a buff gave are kept when it ends.
void Unit::ApplyActiveBuff()
{
    // This must be read before Recompute, which can change what GetRemainHP returns.
    const double before = GetRemainHP();
    m_ActiveBuff.Recompute();
    if (before > GetRemainHP())
        m_RemainHP = before;
    if (GetRemainHP() <= 0)
        DeadStart();
}

void Unit::CheckActiveBuff()
{
    if (m_ActiveBuff.CountDown(Time().Delta()))
        ApplyActiveBuff();
}

float Unit::GetCoolDown(int skill) const
{
    return static_cast<float>(Tables().GetSkillCoolDown(skill));
}

void Unit::ApplySkillCool(float percent)
{
    // Despite its name, percent is a share: at timestamp 1000 with a cooldown of 20, 0.5 ends it
    // at 1010.
    m_SkillCool = SystemMgr::GetTimestamp() + percent * GetCoolDown(m_SkillID);
}

void Unit::ApplyAutoSkillCool(float percent)
{
    m_AutoSkillCool = SystemMgr::GetTimestamp() + percent * GetCoolDown(m_AutoSkillID);
}

int Unit::GetSkillCoolSec() const
{
    return SaturateToInt(m_SkillCool - SystemMgr::GetTimestamp());
}

float Unit::GetSkillCoolPercent() const
{
    const int coolDown = Tables().GetSkillCoolDown(m_SkillID);
    // With 5 of 20 left this gives 0.25. A skill without a cooldown gives 0 instead of dividing by
    // zero.
    return coolDown > 0 ? static_cast<float>((m_SkillCool - SystemMgr::GetTimestamp()) / coolDown) : 0;
}

}  // namespace game
