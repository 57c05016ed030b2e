#pragma once

#include "game/battle/units/EnemyMgr.h"

namespace game {

// An enemy of the tower, as strong as its floor is high.
class TowerEnemyMgr final : public EnemyMgr {
private:
    Rank GetRank() const override;
    void Dead() override;
};

}  // namespace game
