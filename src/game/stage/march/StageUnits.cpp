/*
 * Takes the base enemy's rank and replaces its grade with the full stage number divided by 1000,
 * rounded down: stage 2350 gives grade 2.
 */
#include "game/stage/march/StageUnits.h"

#include "game/player/PlayerMgr.h"

namespace game {

Unit::Rank StageEnemyMgr::GetRank() const
{
    constexpr int StagesPerGrade = 1000;
    Rank rank = EnemyMgr::GetRank();
    rank.grade = Player().GetStageFull() / StagesPerGrade;
    return rank;
}

}  // namespace game
