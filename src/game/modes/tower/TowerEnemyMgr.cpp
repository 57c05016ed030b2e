/*
 * Takes an enemy's level and grade from the player's current floor and counts its death towards an
 * achievement.
 */
#include "game/modes/tower/TowerEnemyMgr.h"

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

Unit::Rank TowerEnemyMgr::GetRank() const
{
    Rank rank = EnemyMgr::GetRank();
    // Floors count from 0, so floor 0 has enemies of level 1.
    rank.lv = Player().GetFloor() + 1;
    rank.grade = Tables().GetTowerGrade(Player().GetFloor());
    return rank;
}

void TowerEnemyMgr::Dead()
{
    EnemyMgr::Dead();
    Player().CountProgress(AchievementType::TowerEnemiesKilled);
}

}  // namespace game
