#pragma once

#include "game/battle/BattleMgr.h"

namespace game {

// One floor of the tower. The party holds the middle of the hall while five waves come at it by the clock, whether
// or not the last is beaten. A cleared floor loads the next; a lost one keeps the climb where it is.
class TowerMgr final : public BattleMgr<TowerMgr> {
public:
    void Start() override;
    void Update() override;
    void GiveUp();

    // The number of waves that have come.
    int GetWaveNum() const { return m_WaveNum; }

private:
    enum Phase { Ready = 1, WalkIn, Waves };

    void RunPhase(int phase) override;
    void NextStage() override;
    Routine SetEnemy();
    void BattleRestart();

    int m_WaveNum = 0;
};

}  // namespace game
