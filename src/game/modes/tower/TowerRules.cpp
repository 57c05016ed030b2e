/*
 * Tells where the tower ends, and closes a climb by resetting the player's progress in it before
 * paying the reward.
 */
#include "game/modes/tower/TowerRules.h"

#include "game/modes/common/Prize.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr int PointsPerFloor = 10;

std::vector<Reward> OpenBoxes(int group, int count)
{
    std::vector<Reward> drawn;
    for (int box = 0; box < count; ++box) {
        drawn.push_back(Tables().DrawReward(group));
        GrantPrize(drawn.back(), HeroLog::RewardBox);
    }
    return drawn;
}

}  // namespace

bool IsTopFloor(int floor)
{
    return floor >= Tables().GetTowerCnt() - 1;
}

std::vector<Reward> CashInTower(int floor, int times)
{
    PlayerMgr& player = Player();
    // The floor comes in as a copy, so resetting the player's own doesn't touch the points or the
    // reward: floor 12 still gives 120 points.
    player.UseTower();
    player.ResetFloor();
    player.CountProgress(AchievementType::TowerRewards);
    player.SetPoint(floor * PointsPerFloor);

    Reward reward = Tables().GetTowerReward(floor);
    // A box paid twice is opened twice, with a separate draw each time, instead of doubling one
    // prize.
    if (reward.type == RewardType::RewardBox)
        return OpenBoxes(reward.id, times);

    reward.count *= times;
    // A hero is granted singly, whatever the amount.
    const int grants = reward.type == RewardType::Hero ? times : 1;
    for (int grant = 0; grant < grants; ++grant)
        player.GrantReward(reward, HeroLog::MailOrTower);
    return {reward};
}

}  // namespace game
