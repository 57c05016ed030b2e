/*
 * Checks the arithmetic of a battle: damage, growth, buffs, passive skills, healing and the tally
 * of earnings. Each test calls Begin, which loads tables of round numbers and starts the battle,
 * and then reads results from a hit, a unit, the player or the controller. Buffs and heals travel
 * the same road as blows: a hit that names a skill goes through SetDamage. Buffs run out in game
 * time, so tests about their length let the rig run between two readings.
 */
#include "game/battle/Sandbox.h"

namespace game {
namespace {

using Rules = Sandbox;
using enum AbilityType;

TEST_F(Rules, DamageIsRoundedToEvenAndAFutileBlowDealsOne)
{
    struct Case {
        double base, defense, peneration;
        float critical;
        int skill;
        double expected;
    };
    Begin({0, -1, -1, -1});
    // Penetration is per mille of the defence: 200 leaves 40 of 50, so 100 deals 60, a critical
    // 90, and Nova's 2.5 makes that 225. At 2000 the defence turns into 50 more damage. A blow
    // that defence outweighs deals 1, yet 0.5 against no defence still rounds to 0. Mend halves
    // 301 to 150.5, past defence, critical factor and rounding.
    for (const Case& test : std::initializer_list<Case>{{100, 50, 200, 1, -1, 60},
                                                        {100, 50, 200, 1.5f, -1, 90},
                                                        {100, 50, 200, 1.5f, Nova, 225},
                                                        {100, 50, 2000, 1, -1, 150},
                                                        {10, 100, 0, 1, -1, 1},
                                                        {0.5, 0, 0, 1, -1, 0},
                                                        {2.5, 0, 0, 1, -1, 2},
                                                        {301, 50, 0, 1.5f, Mend, 150.5}}) {
        DamageParam hit(0, test.skill, DamageSource::Normal);
        hit.peneration = test.peneration;
        hit.SetDamage(test.base, true, test.critical);
        EXPECT_EQ(hit.CalcDamage(test.defense), test.expected) << test.base << " with skill " << test.skill;
        // A heal never crits.
        EXPECT_EQ(hit.isCritical, test.skill != Mend) << test.skill;
    }
}

TEST_F(Rules, AHeroGrowsWithItsGradeTheAccountAndTheCollection)
{
    Begin({0, -1, -1, -1}, {.lv = 0, .grade = 2, .awaken = 0});
    Player().SetLv(10);
    // The factor comes first and the flat amounts are added after it: 185 + 100 = 285 attack,
    // 1,850 + 1,000 = 2,850 hit points.
    EXPECT_EQ(Hero().GetNormalAttackDamage(), 100 * 1.85 + 2 * 50);
    EXPECT_EQ(Hero().GetMaxHP(), 1850 + 2 * 500);
    EXPECT_EQ(Hero().GetHitRate(), 1200);
    // A critical strike adds the character's share on top of the whole blow.
    EXPECT_EQ(Hero().GetCriticalAtkPercent(), 1.5F);

    // Hero 1 stands in no slot, yet owning it lifts the fighting hero from 285 to 440.
    Player().SetHero(1, {.lv = 0, .grade = 3, .awaken = 0});
    EXPECT_EQ(Hero().GetNormalAttackDamage(), 285 + 155);
    EXPECT_EQ(Spawn(0, {5, 0, 0}).GetNormalAttackDamage(), 100) << "the account gives enemies nothing";
}

TEST_F(Rules, OnlyWornArtifactsCount)
{
    Begin({0, -1, -1, -1});
    const double bare = Hero().GetNormalAttackDamage();
    Player().AddArtifact(4, 1);
    EXPECT_EQ(Hero().GetNormalAttackDamage(), bare);
    // SetArtifactEquip takes an artifact's id, so its position in the list is turned into one
    // first.
    Player().SetArtifactEquip(Player().GetArtifactIDX(0), 1);
    EXPECT_GT(Hero().GetNormalAttackDamage(), bare);
}

TEST_F(Rules, TheLaterBuffHoldsAndARepeatedOneLastsLonger)
{
    Begin({0, -1, -1, -1});
    EnemyMgr& enemy = Spawn(0, {5, 0, 0});
    // Rage gives 10 % for 5 seconds, Frenzy 30 % for 2. The rates do not add up, and the second
    // Rage lengthens the first to 10 seconds instead of displacing Frenzy.
    for (const Skill skill : {Rage, Frenzy, Rage})
        enemy.SetDamage(Hit(0, skill));
    EXPECT_EQ(enemy.GetNormalAttackDamage(), 130);
    rig.Run(9.9);
    EXPECT_EQ(enemy.GetNormalAttackDamage(), 110);
    rig.Run(0.2);
    EXPECT_EQ(enemy.GetNormalAttackDamage(), 100);
}

TEST_F(Rules, HitPointsFromABuffAreKeptAndHealingStopsAtTheMaximum)
{
    Begin({0, -1, -1, -1});
    EnemyMgr& enemy = Spawn(0, {5, 0, 0});
    enemy.SetDamage(Hit(700));
    enemy.SetDamage(Hit(0, Vigour));
    // 300 are left after the blow, and Vigour adds 500 to both what remains and the maximum. When
    // it ends, only the maximum falls back.
    EXPECT_EQ(enemy.GetHPShare(), 800 / 1500.0);
    rig.Run(3);
    EXPECT_EQ(enemy.GetHPShare(), 800 / 1000.0);
    enemy.SetDamage(Hit(9999, Mend));
    EXPECT_EQ(enemy.GetRemainHP(), 1000);
}

// Only points can take hit points away: a rate below zero adds nothing, and takes nothing off the maximum.
TEST_F(Rules, ANegativeHitPointRateLeavesTheMaximumAlone)
{
    Begin({0, -1, -1, -1});
    EnemyMgr& enemy = Spawn(0, {5, 0, 0});
    enemy.SetDamage(Hit(0, Frail));
    // Without this check the test would also pass if the buff had never landed.
    ASSERT_TRUE(enemy.GetApplyBuff(AbilityType::AddHpRate));
    EXPECT_EQ(enemy.GetMaxHP(), 1000);
    EXPECT_EQ(enemy.GetRemainHP(), 1000);
}

TEST_F(Rules, ABuffThatTakesAllHitPointsKillsOnce)
{
    Begin({0, -1, -1, -1});
    // Wither takes 1,000 points, all that the enemy has. Its experience of 3 must be tallied once,
    // not again when the buff would end.
    Spawn(0, {5, 0, 0}).SetDamage(Hit(0, Wither));
    EXPECT_EQ(Units().GetEnemyListCnt(), 0);
    EXPECT_EQ(Controller().GetData(BattleController::Earning::Experience), 3);
}

TEST_F(Rules, PassiveSkillsReachThoseSetUpSoFarAndFallWithTheirOwner)
{
    // The unary plus turns the enumerator into the number that the table needs. This must come
    // before Begin, which writes the characters into the table.
    characters[1].skills = fmt::format("-1,{},-1,{},-1,-1", +TeamEdge, +OwnEdge);
    characters[2].skills = fmt::format("-1,{},-1,-1,-1,-1", +OwnEdge);
    Begin({0, 1, 2, -1}, {.lv = 0, .grade = 0, .awaken = 1});
    const auto bonuses = [] {
        std::vector<float> all;
        for (int slot = 0; slot < 3; ++slot)
            all.push_back(Hero(slot).GetTotalBuffAbilityValue(AddAttackValue, GetBuffAbilityFlag::PassiveSkill));
        return all;
    };
    // Slot 1 hands its 20 to slots 0 and 1 only, as slot 2 was not set up yet. Its own 7, in the
    // fourth place, is still locked at awakening 1.
    EXPECT_THAT(bonuses(), testing::ElementsAre(20, 20, 7));

    Player().SetHero(1, {.lv = 0, .grade = 0, .awaken = 3});
    // Setting slot 1 up again replaces what it gave before: slot 0 stays at 20 instead of reaching
    // 40, while slot 2 now gets its share.
    Units().SetStatus(1);
    EXPECT_THAT(bonuses(), testing::ElementsAre(20, 27, 27));

    Hero(1).ForceDie();
    EXPECT_THAT(bonuses(), testing::ElementsAre(0, 0, 7));
}

TEST_F(Rules, KillsAreTalliedButTreasurePaysAtOnce)
{
    using enum BattleController::Earning;
    constexpr int Mimic = 72;
    Begin({0, -1, -1, -1});
    const double kill = Player().GetRewardGoldWhenKillEnemy();
    const double gold = Player().GetResource(ItemId::Gold);
    // The plain kill only enters the tally, while the Mimic's 50 rewards go straight to the purse
    // and leave the tally alone.
    Spawn(0, {5, 0, 0}).SetDamage(Hit(1000));
    Spawn(0, {5, 0, 0}, Mimic).SetDamage(Hit(1000));
    EXPECT_EQ(Controller().GetData(Gold), kill);
    EXPECT_EQ(Player().GetResource(ItemId::Gold), gold + 50 * kill);

    System().CreditTallies();
    // The second call must find the tally empty, or the kill would be paid twice.
    System().CreditTallies();
    EXPECT_EQ(Player().GetResource(ItemId::Gold), gold + 51 * kill);
    EXPECT_EQ(Player().GetExp(), 6);
}

TEST_F(Rules, ATallyIsPaidAndEmptiedOnlyWhenItIsAboveNothing)
{
    using enum BattleController::Earning;
    Begin({0, -1, -1, -1});
    const double gold = Player().GetResource(ItemId::Gold);
    const int experience = Player().GetExp();
    Controller().SetData(Gold, -5);
    Controller().SetData(Experience, 12.75);
    Controller().ApplyData();
    EXPECT_EQ(Controller().GetData(Gold), -5);
    EXPECT_EQ(Controller().GetData(Experience), 0);
    EXPECT_EQ(Player().GetResource(ItemId::Gold), gold);
    EXPECT_EQ(Player().GetExp(), experience + 12);

    // SetData adds to the tally: -5 and 8 leave 3 to be paid.
    Controller().SetData(Gold, 8);
    Controller().ApplyData();
    EXPECT_EQ(Controller().GetData(Gold), 0);
    EXPECT_EQ(Player().GetResource(ItemId::Gold), gold + 3);
}

// With hit points from a buff, a hero's cap leaves them out and an enemy's counts them, and either way the
// buff's share lies above what the cap sets.
TEST_F(Rules, AHealUnderAnHpBuffIsCappedDifferentlyForHeroAndEnemy)
{
    Begin({0, -1, -1, -1});
    Unit& hero = Hero();
    Unit& enemy = Spawn(0, {5, 0, 0});
    const struct {
        Unit& unit;
        double wound, heal, aboveMax;  // heal is the base of a 50 % heal, with the buff's 500 below the maximum
    } cases[] = {
        {hero, 0, 600, 300},  {hero, 0, 4000, 500},  {hero, 700, 600, -400},
        {enemy, 0, 600, 500}, {enemy, 0, 4000, 500}, {enemy, 700, 600, -400},
    };
    for (const auto& each : cases) {
        // Fills the unit up, so that each case starts from 1,000 whatever the one before left.
        each.unit.SetDamage(Hit(1e6, Mend));
        each.unit.SetDamage(Hit(0, Vigour));
        if (each.wound > 0)
            each.unit.SetDamage(Hit(each.wound));
        // A heal of 300 at full health: the hero's own 1,000 become 1,300, below the cap of 1,500,
        // and with the buff's 500 that makes 1,800. The enemy counts 1,500 + 300, is cut to 1,500
        // and gets the 500 on top, 2,000.
        each.unit.SetDamage(Hit(each.heal, Mend));
        EXPECT_EQ(each.unit.GetRemainHP(), each.unit.GetMaxHP() + each.aboveMax)
            << (&each.unit == &hero ? "hero" : "enemy") << " wounded " << each.wound << ", healed " << each.heal / 2;
        // Vigour lasts 2 seconds, so it is gone before the next case.
        rig.Run(3);
    }
}

}  // namespace
}  // namespace game
