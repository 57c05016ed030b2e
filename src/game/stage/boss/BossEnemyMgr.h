#pragma once

#include "game/stage/march/StageUnits.h"

namespace game {

// An episode's boss: an enemy of the stage with many times the hit points, who casts its active skill.
class BossEnemyMgr final : public StageEnemyMgr {
private:
    double GetHPFactor() const override;
    bool CastsByItself() const override { return true; }
};

}  // namespace game
