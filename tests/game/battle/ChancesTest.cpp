/*
 * Pins down the edges of the battle's chances by scripting the dice just before the call that
 * draws from them, and checks the shares taken off defence and cooldowns. The comparisons differ:
 * hits and critical strikes succeed when the rate equals the roll, a taunt does not. Character
 * values are set before Begin, and the outcome is read from lost health, buffs or the hero's own
 * getters.
 */
#include "game/battle/Sandbox.h"
#include "game/core/ScriptedDice.h"

#include <cmath>

namespace game {
namespace {

using Chances = Sandbox;
constexpr int PerMilleRolls = 1000;

TEST_F(Chances, ABlowLandsWhenTheHitRateLessTheEvasionReachesTheRoll)
{
    struct Case {
        double hitRate;
        int roll;
        bool lands;
    };
    characters[Monster].avoid = 100;
    Begin({0, -1, -1, -1});
    EnemyMgr& enemy = Spawn(0, {5, 0, 0});
    // With an evasion of 100 the blow lands if hitRate - 100 >= roll: 1000 leaves 900, which meets
    // 900 but not 901. A rate of 100 leaves 0, which still meets a roll of 0, while 99 leaves -1
    // and cannot land.
    for (const Case& test : std::initializer_list<Case>{{1000, 900, true},
                                                        {1000, 901, false},
                                                        {100, 0, true},
                                                        {100, 1, false},
                                                        {99, 0, false},
                                                        {1200, 999, true}}) {
        DamageParam blow = Hit(1);
        blow.hitRate = test.hitRate;
        const double before = enemy.GetRemainHP();
        ScriptDice({Roll(test.roll, PerMilleRolls)});
        enemy.SetDamage(blow);
        EXPECT_EQ(enemy.GetRemainHP() < before, test.lands) << test.hitRate << " against a roll of " << test.roll;
    }
}

TEST_F(Chances, AnEvasionBuffRaisesWhatEitherSideDodges)
{
    characters[0].avoid = 100;
    characters[Monster].avoid = 100;
    Begin({0, -1, -1, -1});
    for (Unit* receiver : std::initializer_list<Unit*>{&Hero(), &Spawn(0, {5, 0, 0})}) {
        receiver->SetDamage(Hit(0, Blur));
        EXPECT_EQ(receiver->GetAvoid(), 150);
        // The buff adds 50 to the evasion of 100, so a hit rate of 1000 leaves 850 as the last
        // roll that lands.
        for (const auto& [roll, lands] : {std::pair{850, true}, {851, false}}) {
            const double before = receiver->GetRemainHP();
            ScriptDice({Roll(roll, PerMilleRolls)});
            receiver->SetDamage(Hit(1));
            EXPECT_EQ(receiver->GetRemainHP() < before, lands) << "a roll of " << roll;
        }
    }
}

TEST_F(Chances, AStrikeIsCriticalWhenTheRateReachesTheRoll)
{
    characters[0].critical = 0;
    characters[1].critical = 500;
    Begin({0, 1, -1, -1});
    // Because equality counts, a rate of 0 is still critical on a roll of 0.
    for (const auto& [slot, roll, critical] :
         {std::tuple{0, 0, true}, {0, 1, false}, {1, 500, true}, {1, 501, false}}) {
        ScriptDice({Roll(roll, PerMilleRolls)});
        EXPECT_EQ(Hero(slot).GetIsCritical(), critical) << "slot " << slot << " against a roll of " << roll;
    }
}

TEST_F(Chances, ATauntTakesHoldWhenItsChanceIsAboveTheDraw)
{
    Begin({0, -1, -1, -1});
    struct Case {
        Skill taunt;
        float low, high;
        bool holds;
    };
    // A draw of exactly the chance falls short.
    int slot = 0;
    // Each pair bounds the draw. The float right after 0.5 makes the second range as narrow as it
    // can be, so the draw is the chance itself.
    for (const Case& test : std::initializer_list<Case>{{Dare, 0.4999f, 0.5f, true},
                                                        {Dare, 0.5f, std::nextafter(0.5f, 1.f), false},
                                                        {Taunt, 0.9999f, 1.f, true}}) {
        // A new foe for each case, so that a taunt that took hold earlier cannot be mistaken for
        // this one.
        EnemyMgr& enemy = Spawn(slot++, {5, 0, 0});
        ScriptDice({Fraction(test.low, test.high)});
        enemy.SetDamage(Hit(0, test.taunt));
        EXPECT_EQ(enemy.GetApplyBuff(AbilityType::Provocation), test.holds) << "a draw from " << test.low;
    }
}

TEST_F(Chances, PenetrationLetsAHeroStrikeThroughAShareOfTheDefence)
{
    characters[0].peneration = 250;
    characters[Monster].defense = 100;
    Begin({0, -1, -1, -1});
    const EnemyMgr& enemy = Spawn(0, {0, 0, -3});
    const double attack = Hero().GetNormalAttackDamage();
    Hero().BattleStart();
    ASSERT_TRUE(rig.RunUntil([&] { return enemy.GetRemainHP() < 1000; }, 5));
    // A penetration of 250 is per mille: it takes 25 off the defence of 100, and the remaining 75
    // come off the attack.
    EXPECT_EQ(enemy.GetRemainHP(), 1000 - (attack - 75));
}

TEST_F(Chances, AHastenedCooldownNeverFallsBelowOneSecond)
{
    // The unary plus turns the skill into its number, as the table row needs.
    characters[0].skills = fmt::format("{},-1,-1,-1,-1,-1", +Nova);
    Begin({0, -1, -1, -1});
    constexpr int Unhastened = -1;
    for (const auto& [haste, seconds] : {std::pair{Unhastened, 20.0}, {Brisk, 10.0}, {Swift, 1.0}, {Instant, 1.0}}) {
        if (haste != Unhastened)
            Hero().SetDamage(Hit(0, haste));
        Hero().ApplySkillCool(1);
        // The getter gives a share of the full 20 seconds, so it is multiplied back. Right after
        // the skill is used this is the whole hastened cooldown: Brisk halves it, and the two
        // stronger ones stop at 1 second.
        EXPECT_NEAR(Hero().GetSkillCoolPercent() * 20, seconds, 1e-4) << "with skill " << haste;
    }
}

// Measured against no time at all, the share left would be no number, and the portrait's sweep would draw it.
TEST_F(Chances, ASkillWithoutACooldownHasNoShareOfItLeft)
{
    characters[0].skills = fmt::format("{},-1,-1,-1,-1,-1", +Ceaseless);
    Begin({0, -1, -1, -1});
    Hero().ApplySkillCool(1);
    EXPECT_EQ(Hero().GetSkillCoolPercent(), 0);
}

}  // namespace
}  // namespace game
