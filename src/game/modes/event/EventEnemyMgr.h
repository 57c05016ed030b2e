#pragma once

#include "game/battle/units/EnemyMgr.h"

namespace game {

// An enemy of the event stage, which keeps pace with the best hero of the party.
class EventEnemyMgr final : public EnemyMgr {
private:
    Rank GetRank() const override;
};

}  // namespace game
