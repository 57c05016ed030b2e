#pragma once

#include "game/battle/units/EnemyMgr.h"
#include "game/modes/colosseum/OpponentMgr.h"

namespace game {

// The opponent's hero in the slot of the same number. It has a hero's stats, from the opponent's level,
// artifacts and team colours, and casts its active skill as soon as that is ready.
class ColosseumEnemyMgr final : public EnemyMgr {
public:
    double GetMaxHP() const override { return GetBoostedMaxHP(); }
    double GetAvoid() const override;

protected:
    void SetStatus() override;
    Rank GetRank() const override;
    AccountBonus GetAccountBonus() const override { return {.lvRate = PlayerLvRate(m_Owner.lv)}; }
    float GetTotalEquipAbility(AbilityType type) const override;
    std::span<const AbilityValues> GetPartyBuffs() const override { return m_Owner.partyBuff; }
    GetBuffAbilityFlag GetBuffSources(AbilityType type) const override;
    float GetFirstCoolShare() const override { return 0.15f; }
    bool CastsByItself() const override { return true; }

private:
    // A copy, since the lobby opens again, and may fetch new offers, before this scene is gone.
    Opponent m_Owner;
};

}  // namespace game
