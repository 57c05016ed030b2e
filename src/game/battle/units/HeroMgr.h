#pragma once

#include "game/battle/units/Unit.h"

namespace game {

// One hero of the player's party, with everything that the account gives it. As it stands it fights in the
// normal party at its own level, and casts by itself while the auto-skill boost runs.
class HeroMgr : public Unit {
public:
    HeroMgr() : Unit(Side::Hero) {}

    // Binds it to the hero in that slot of its party.
    void SetHero(int slot);
    void SetStatus() override;
    void InitHP(bool fill);
    void ForceDie() { DeadStart(); }

    double GetMaxHP() const override { return GetBoostedMaxHP(); }

protected:
    virtual PartyKind GetPartyKind() const { return PartyKind::Normal; }
    virtual int GetFightLv() const;
    // Whether it gives the battle's fight voice and cheer-up voice their cues.
    virtual bool Speaks() const { return true; }

    void Dead() override;
    Rank GetRank() const override;
    AccountBonus GetAccountBonus() const override;
    float GetTotalEquipAbility(AbilityType type) const override;
    std::span<const AbilityValues> GetPartyBuffs() const override;
    float GetCoolDown(int skill) const override;
    float GetFirstCoolShare() const override { return 0.15f; }
    bool CastsByItself() const override;
    void OnAttackDecided() override;
};

// A hero of the challenge modes, who fights at the level of the account.
class AccountLvHeroMgr : public HeroMgr {
protected:
    int GetFightLv() const override;
};

}  // namespace game
