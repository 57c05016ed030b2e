#pragma once

#include "game/tables/AbilityType.h"

#include <cstdint>

namespace game {

enum class DamageType : std::uint8_t { Unknown, Attack, Heal, Buff };

enum class DamageSource { Normal, Auto, Active, Temple };

// One blow, heal or buff on its way. The sender fills it once, and every receiver works out from its own
// copy what it does to it. Rates are per mille.
struct DamageParam {
    // A normal attack has no skill, and the temple's strike has no hero either.
    DamageParam(int hero, int skill, DamageSource from);

    void SetDamage(double base, bool rolledCritical, float multiplier);

    DamageType GetDamageType() const;
    // The damage against this defence, the amount of a heal, or the chance of a taunt.
    double CalcDamage(double defense) const;
    bool CalcIsHit(double avoid) const;
    float GetBuffDurationTime() const;

    int skillID;
    DamageSource source;
    double baseDamage = 0;
    double peneration = 0;
    double hitRate = 0;
    bool isCritical = false;
    float critical = 1;
    AbilityType effectType = AbilityType::DamageRate;
    int hitEffect = -1;
    int hitSound = -1;
};

// Succeeds once in a thousand at a rate of 0, and always from 999 on.
bool RollPerMille(double rate);

}  // namespace game
