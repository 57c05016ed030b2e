/*
 * Spawns bosses in the sandbox and checks their hit points, their choice of active skill and when
 * they cast it. Skill rows are written before Begin, which sets up the battle, while the episode
 * row is reloaded during it and takes effect through InitHP.
 */
#include "game/battle/Sandbox.h"
#include "game/stage/boss/BossEnemyMgr.h"

namespace game {
namespace {

// Bosses among the sandbox's round numbers, on the first stage: 1,000 hit points of their own.
struct Boss : Sandbox {
    Boss() { build = BuildBattleScene<SandboxMgr, HeroMgr, BossEnemyMgr>; }
};

TEST_F(Boss, CountsItsExtraHealthInWholeThousands)
{
    Begin({0, -1, -1, -1});
    EnemyMgr& boss = Spawn(0, {5, 0, 0});
    ASSERT_EQ(boss.GetGrade(), 0);
    // The factor is 1 plus the whole thousands: 1999 still gives 2, and 2500 gives 3.
    for (const auto& [multiply, factor] : {std::pair{0, 1}, {999, 1}, {1000, 2}, {1999, 2}, {2500, 3}}) {
        Load("Episode", fmt::format("0,16,{},{}\n", Monster, multiply));
        boss.InitHP();
        EXPECT_EQ(boss.GetMaxHP(), 1000 * factor) << "a multiplier of " << multiply;
        EXPECT_EQ(boss.GetRemainHP(), boss.GetMaxHP());
    }
}

// A boss goes by the awakening of its row, a hero by the player's awakening of it.
TEST_F(Boss, TheFourthAwakeningBringsTheSecondActiveSkill)
{
    // Nova stands in the first place and Rage in the fifth, which takes over from awakening 4 on.
    const std::string twoActives = fmt::format("{},-1,-1,-1,{},-1", +Nova, +Rage);
    characters[0].skills = twoActives;
    for (const int awaken : {3, 4, 5}) {
        characters[Monster + awaken].awaken = awaken;
        characters[Monster + awaken].skills = twoActives;
    }
    Begin({0, -1, -1, -1});
    for (const auto& [awaken, active] : {std::pair{3, Nova}, {4, Rage}, {5, Rage}}) {
        EXPECT_EQ(Spawn(awaken, {5, 0, 0}, Monster + awaken).GetSkillID(), active) << "a boss of awakening " << awaken;
        Player().SetHero(0, {.lv = 0, .grade = 0, .awaken = awaken});
        // Makes the unit take over the awakening just set for the player's hero.
        Units().SetStatus(0);
        EXPECT_EQ(Hero().GetSkillID(), active) << "a hero of awakening " << awaken;
    }
}

TEST_F(Boss, CastsItsActiveSkillWithoutTheBoost)
{
    characters[Monster].skills = fmt::format("{},-1,-1,-1,-1,-1", +Rage);
    Begin({0, -1, -1, -1});
    EnemyMgr& boss = Spawn(0, {5, 0, 0});
    Controller().SetState(GameState::Battle);
    // Moves the clock on so that the skill is due when the battle starts.
    rig.GetDevice().now += 3;
    boss.BattleStart();
    EXPECT_EQ(Units().GetActiveSkill(), &boss);
    EXPECT_EQ(boss.GetState(), Unit::NPCState::ActiveSkill);
}

}  // namespace
}  // namespace game
