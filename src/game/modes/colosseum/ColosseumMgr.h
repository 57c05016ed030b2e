#pragma once

#include "game/battle/BattleMgr.h"
#include "game/battle/units/Unit.h"

namespace game {

// One colosseum battle: the player's party charges the challenged opponent's, and has three minutes to beat it.
// The ticket is spent as it begins, and only a win adds to the score.
class ColosseumMgr final : public BattleMgr<ColosseumMgr> {
public:
    void Start() override;
    bool MayLeaveFor(std::string_view scene) const override;
    void CancelNextStage() { CancelInvoke("NextStage"); }

    // What is left of the hit points with which a side began. A side that has yet to appear is whole.
    double GetHPShare(Side side) const;

private:
    void RunPhase(int phase) override;
    void NextStage() override;

    void CountBattle();
    void Win();
    Routine SetEnemy();
    void ReportMissingOpponent(int error);
    // Takes back a battle that has no opponent.
    void ReturnStage();
    void ShowResultEnd();

    double m_MaxHerosHp = 0;
    double m_MaxEnemiesHp = 0;
};

}  // namespace game
