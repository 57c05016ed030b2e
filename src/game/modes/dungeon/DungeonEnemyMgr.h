#pragma once

#include "game/battle/units/EnemyMgr.h"

namespace game {

// A dungeon's enemy. Above the easiest difficulty it grows stronger with every round.
class DungeonEnemyMgr final : public EnemyMgr {
public:
    static int GetLv();

private:
    Rank GetRank() const override;
};

}  // namespace game
