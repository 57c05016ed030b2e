/*
 * Keeps the rules for a clear in one place for battle and sweep. Paying and counting are separate,
 * so a win without an entry can still count.
 */
#include "game/modes/dungeon/DungeonRules.h"

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr int PointsPerClear = 100;

}  // namespace

Reward DungeonReward(int dungeon)
{
    return {RewardType::Item, Tables().GetDungeonRewardIDX(dungeon),
            static_cast<double>(Tables().GetDungeonRewardCount(dungeon))};
}

bool IsDungeonCleared(int dungeon)
{
    // A negative index means no row, and answers false before the tables are asked.
    return dungeon >= 0 && Player().GetResetItem(Tables().GetDungeonResetItemIDX(dungeon)) > 0;
}

bool PayDungeonClear(int dungeon)
{
    // The entry is spent first; if that fails, neither the mark nor the reward is given.
    if (!Player().UserDungeon(dungeon))
        return false;
    Player().AddResetItem(Tables().GetDungeonResetItemIDX(dungeon), 1);
    const Reward reward = DungeonReward(dungeon);
    Player().AddResource(reward.id, reward.count);
    return true;
}

void CountDungeonClear()
{
    Player().CountProgress(AchievementType::DungeonClears);
    Player().SetPoint(PointsPerClear);
}

}  // namespace game
