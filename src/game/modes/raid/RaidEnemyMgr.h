#pragma once

#include "game/battle/units/EnemyMgr.h"

namespace game {

// A raid's enemy. The bosses have the raid's level, and the waves before them lie below it.
class RaidEnemyMgr final : public EnemyMgr {
private:
    Rank GetRank() const override;
    double GetHPFactor() const override;
};

}  // namespace game
