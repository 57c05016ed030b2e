#pragma once

#include <array>

namespace game {

// What a skill, an artifact or any other bonus changes. Rates are per mille; the other kinds are plain amounts.
enum class AbilityType {
    Unknown = -1,  // an empty slot
    DamageRate,
    HealRate,
    AddAttackRate,
    AddDefenseRate,
    AddHpRate,
    AddCriticalRate,
    AddCriticalAttackRate,
    AddHitRate,
    AddAvoidRate,
    AddPenerationRate,
    AddAttackValue,
    AddDefenseValue,
    AddHpValue,
    AddResStoneRate,
    ReduceFairyLvUpCostRate,
    ReduceFairyTimeRate,
    AddGetCombatGoldRate,
    ReduceHeroLvUpCostRate,
    ReduceSkillDelayRate,
    AddGetFairyGoldRate,
    ReduceColosseumWaitTimeRate,
    Provocation,
    RebirthFairyLV,
    RebirthStage,
    Count,
};

inline constexpr int AbilityCount = static_cast<int>(AbilityType::Count);

constexpr bool IsRate(AbilityType type)
{
    using enum AbilityType;
    return (type >= DamageRate && type <= AddPenerationRate) ||
           (type >= AddResStoneRate && type <= ReduceColosseumWaitTimeRate) || type == RebirthStage;
}

constexpr float ToPercent(float perMille)
{
    return perMille / 10;
}

// An amount as the player reads it: a rate as a percentage.
constexpr float ShownAmount(AbilityType type, float amount)
{
    return IsRate(type) ? ToPercent(amount) : amount;
}

// One amount for each kind of ability. An empty slot's kind reads as 0, and what is given to it is dropped.
class AbilityValues {
public:
    int operator[](AbilityType type) const { return IsKind(type) ? m_Values[static_cast<int>(type)] : 0; }

    void Set(AbilityType type, int amount)
    {
        if (IsKind(type))
            m_Values[static_cast<int>(type)] = amount;
    }
    void Add(AbilityType type, int amount) { Set(type, (*this)[type] + amount); }

    bool operator==(const AbilityValues&) const = default;

private:
    static bool IsKind(AbilityType type) { return type > AbilityType::Unknown && type < AbilityType::Count; }

    std::array<int, AbilityCount> m_Values{};
};

}  // namespace game
