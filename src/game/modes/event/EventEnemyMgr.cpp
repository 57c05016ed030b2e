/*
 * Sets enemy level from the party's best hero and grade from the player's progress: 8000 full
 * stages give grade 2.
 */
#include "game/modes/event/EventEnemyMgr.h"

#include "game/player/PlayerMgr.h"

namespace game {

Unit::Rank EventEnemyMgr::GetRank() const
{
    constexpr int StagesPerGrade = 4000;
    Rank rank = EnemyMgr::GetRank();
    rank.lv = Player().GetBestHeroLvInParty();
    rank.grade = Player().GetStageFull() / StagesPerGrade;
    return rank;
}

}  // namespace game
