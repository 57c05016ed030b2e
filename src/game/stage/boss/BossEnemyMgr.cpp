#include "game/stage/boss/BossEnemyMgr.h"

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

namespace game {

// Only whole thousands of the table's figure count.
double BossEnemyMgr::GetHPFactor() const
{
    const int extra = Tables().GetBossHpMultiply(Player().GetEpisodeInTable()) / static_cast<int>(PerMille);
    return 1 + extra;
}

}  // namespace game
