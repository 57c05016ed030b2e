/*
 * Replaces only the level in the usual enemy rank, leaving the rest as the base class gives it.
 */
#include "game/modes/dungeon/DungeonEnemyMgr.h"

#include "game/modes/dungeon/DungeonMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

int DungeonEnemyMgr::GetLv()
{
    constexpr int EasiestLv = 1;
    constexpr int LevelsPerRound = 5;
    const int dungeon = Player().GetPlayDungeon();
    if (Tables().GetDungeonDifficulty(dungeon) == 0)
        return EasiestLv;
    // The round counts from 0: with 20 added levels, enemies are at 20 in the first round and 25
    // in the second.
    return Tables().GetDungeonAddedEnemyLv(dungeon) + LevelsPerRound * DungeonMgr::Instance()->GetRound();
}

Unit::Rank DungeonEnemyMgr::GetRank() const
{
    Rank rank = EnemyMgr::GetRank();
    rank.lv = GetLv();
    return rank;
}

}  // namespace game
