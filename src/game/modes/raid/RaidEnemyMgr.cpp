#include "game/modes/raid/RaidEnemyMgr.h"

#include "game/modes/raid/RaidMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

namespace game {

namespace {

int LevelsBelowBoss(int phase)
{
    constexpr int InFirstWave = 20;
    constexpr int InSecondWave = 10;
    if (phase == RaidMgr::FirstWave)
        return InFirstWave;
    return phase == RaidMgr::SecondWave ? InSecondWave : 0;
}

}  // namespace

Unit::Rank RaidEnemyMgr::GetRank() const
{
    const int raid = Player().GetPlayRaidIDX();
    Rank rank = EnemyMgr::GetRank();
    rank.lv = Tables().GetRaidEntranceLevel(raid) - LevelsBelowBoss(Battle().GetPhase());
    rank.grade = Tables().GetRaidGrade(raid);
    return rank;
}

double RaidEnemyMgr::GetHPFactor() const
{
    // Every raid reads the table's first three rows: for its waves, its first boss and its second.
    return 1 + Tables().GetRaidHpMultiply(RaidMgr::Instance()->GetBossNum()) / PerMille;
}

}  // namespace game
