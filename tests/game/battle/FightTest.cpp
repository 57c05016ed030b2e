/*
 * Runs whole fights on the sandbox's simulated clock: approach and blows, skills and their
 * interruption, waves and endings, projectiles, damage numbers, the camera and the temple. A test
 * sets up table values, calls Begin to field the party, spawns foes and then lets frames pass
 * before it looks at health, states and nodes. Hero, Units, Controller and BattleCamera reach the
 * same running battle, so a forced change in one shows up in the others. Several expected values
 * depend on exact times.
 */
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stack.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/Sandbox.h"
#include "game/battle/TempleSkill.h"
#include "game/battle/Yaw.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/effects/HitMgr.h"

namespace game {
namespace {

using Fight = Sandbox;
using State = Unit::NPCState;

// Where the floating numbers are drawn that have not yet faded much.
std::vector<ui::Rect> ReadableNumbers()
{
    // Fainter numbers are left out, so a fresh one may be drawn over one that is nearly gone.
    constexpr float Readable = 0.5f;
    std::vector<ui::Rect> numbers;
    // The widgets are taken as they are drawn, with running animations applied, because the
    // numbers move and fade.
    const ui::Stack drawn(ui::Canvas::Current(), ui::Stack::Poses::Applied);
    for (const ui::Placed& placed : drawn.All()) {
        const bool isNumber =
            dynamic_cast<ui::Label*>(placed.widget) && placed.widget->GetPath().starts_with("Number/");
        if (isNumber && placed.alpha >= Readable)
            numbers.push_back(placed.Visible(placed.widget->GetRect()));
    }
    return numbers;
}

TEST_F(Fight, AHeroWalksUpFacesItsTargetAndStrikesWithTheMotion)
{
    Begin({0, -1, -1, -1});
    const EnemyMgr& enemy = Spawn(0, {0, 0, -3});
    Hero().BattleStart();
    while (Hero().GetState() != State::Attack)
        rig.RunFrames(1);
    // The blow belongs to a moment within the motion, between 0.4 and 0.5 seconds after the attack
    // begins, not to the change of state.
    rig.Run(0.4);
    EXPECT_EQ(enemy.GetRemainHP(), 1000);
    rig.Run(0.1);
    EXPECT_EQ(enemy.GetRemainHP(), 1000 - 105);
    const Vec3 way = glm::normalize(enemy.GetNode().Position() - Hero().GetNode().Position());
    // A dot product above 0.999 allows less than three degrees between the two directions.
    EXPECT_GT(glm::dot(Hero().GetNode().Forward(), way), 0.999f);

    // Out of reach when the blow is over, it gives chase without a change of state.
    enemy.GetNode().SetPosition({0, 0, 3});
    const float apart = glm::distance(Hero().GetNode().Position(), enemy.GetNode().Position());
    rig.Run(1);
    EXPECT_EQ(enemy.GetRemainHP(), 1000 - 105);
    EXPECT_EQ(Hero().GetState(), State::Attack);
    EXPECT_LT(glm::distance(Hero().GetNode().Position(), enemy.GetNode().Position()), apart - 0.5f);
}

TEST_F(Fight, AFoeWithinReachBehindIsFacedAtOnce)
{
    Begin({0, -1, -1, -1});
    // The foe stands 0.3 behind the hero's back, so there is no walk during which he could turn.
    const EnemyMgr& enemy = Spawn(0, Hero().GetNode().Position() - Hero().GetNode().Forward() * 0.3f);
    Hero().BattleStart();
    ASSERT_TRUE(rig.RunUntil([] { return Hero().GetState() == State::Attack; }, 0.1));
    const Vec3 way = glm::normalize(enemy.GetNode().Position() - Hero().GetNode().Position());
    EXPECT_GT(glm::dot(Hero().GetNode().Forward(), way), 0.999f);
}

TEST_F(Fight, AHitOnAllReachesEachOnceThoughSomeDie)
{
    Begin({0, -1, -1, -1});
    // All four start with 1000 health. The first two are brought down to 100, so the sweep kills
    // them and they leave the list while it is being gone through. The others must end at 750:
    // untouched they would have 1000, hit twice 500.
    for (int slot = 0; slot < 4; ++slot)
        Spawn(slot, {slot, 0, 5});
    Units().GetEnemyMgr(0).SetDamage(Hit(900));
    Units().GetEnemyMgr(1).SetDamage(Hit(900));
    Hero().SendSkillDamage(SkillTarget::AllFoes, Hit(100, Nova, DamageSource::Auto), false);
    ASSERT_EQ(Units().GetEnemyListCnt(), 2);
    EXPECT_EQ(Units().GetEnemyList(0).GetRemainHP(), 750);
    EXPECT_EQ(Units().GetEnemyList(1).GetRemainHP(), 750);
}

TEST_F(Fight, ATauntTurnsEveryFoeFromTheNearest)
{
    Begin({0, 1, 2, 3});
    EnemyMgr& far = Spawn(0, {0, 0, 9});
    const EnemyMgr& near = Spawn(1, {0, 0, -3});
    Controller().BattleStart();
    EXPECT_EQ(Hero().GetTarget(), &near);
    // The hit does no damage and reaches one foe only, yet all the heroes must switch to that foe
    // at once.
    far.SetDamage(Hit(0, Taunt));
    for (int slot = 0; slot < PartySize; ++slot)
        EXPECT_EQ(Hero(slot).GetTarget(), &far);
}

TEST_F(Fight, OnlyTheCastersHitsLandDuringACast)
{
    characters[0].skills = fmt::format("{},-1,-1,-1,-1,-1", +Nova);
    Begin({0, -1, -1, -1});
    EnemyMgr& enemy = Spawn(0, {0, 0, 9});
    // The cooldown is 20 seconds, so the first cast is due after 3: not yet at 2.9, but at 3.1.
    rig.Run(2.9);
    Controller().SetState(GameState::Battle);
    EXPECT_FALSE(Hero().ActiveSkillCheck()) << "the first cast waits 15% of the cooldown";
    // Only the clock is moved on here. No frame runs, so the battle itself stays as it was.
    rig.GetDevice().now += 0.2;
    ASSERT_TRUE(Hero().ActiveSkillCheck());

    Hero().ActiveSkillStart();
    // This blow does not come from the caster's skill, so it must have no effect; the health
    // checked below lacks only the skill's own damage.
    enemy.SetDamage(Hit(500));
    EXPECT_NE(Camera::Main(), &BattleCamera().GetMainCamera());
    rig.Run(1.35);
    // Nova deals two and a half times the attack of 105, which is 262.5, and the fraction is
    // dropped.
    EXPECT_EQ(enemy.GetRemainHP(), 1000 - 262);
    // About 18.65 of the 20 seconds are left after the 1.35 that have run, and the getter gives
    // whole seconds.
    EXPECT_EQ(Hero().GetSkillCoolSec(), 18);
    EXPECT_EQ(Camera::Main(), &BattleCamera().GetMainCamera());
}

TEST_F(Fight, ACastThatIsCutShortFreesTheBattle)
{
    characters[0].skills = fmt::format("{},-1,-1,-1,-1,-1", +Nova);
    Begin({0, -1, -1, -1});
    EnemyMgr& enemy = Spawn(0, {0, 0, 9});
    // Dying comes last, since the hero has to cast again after each of the other interruptions.
    const std::vector<Callback> interruptions{
        [&] { enemy.SetDamage(Hit(0, Taunt, DamageSource::Active)); },
        [] {
            Hero().WalkStart({3, 0, 0});
        },
        [] { Hero().SetHero(0); },
        [] { Hero().ForceDie(); },
    };
    for (const Callback& interrupt : interruptions) {
        Hero().ActiveSkillStart();
        rig.Run(0.2);
        interrupt();
        EXPECT_EQ(Units().GetActiveSkill(), nullptr);
        EXPECT_EQ(Camera::Main(), &BattleCamera().GetMainCamera());
        // The cast moves the hero to a layer of his own for the close-up; left there, he would be
        // drawn wrongly afterwards.
        EXPECT_EQ(Hero().GetNode().Layer(), Node::DefaultLayer);
    }
    // Long enough for the blow of any of these casts to land, had it still been pending.
    rig.Run(2);
    EXPECT_EQ(enemy.GetRemainHP(), 1000);
}

TEST_F(Fight, TheAutomaticSkillNeedsTheSecondAwakening)
{
    // The third place in the list holds the automatic skill, the first the one that is cast by
    // hand.
    characters[0].skills = fmt::format("-1,-1,{},-1,-1,-1", +Rage);
    Begin({0, -1, -1, -1}, {.lv = 0, .grade = 0, .awaken = 1});
    Spawn(0, {0, 0, 1});
    Hero().BattleStart();
    const auto casts = [] { return Hero().GetState() == State::AutoSkill; };
    EXPECT_FALSE(rig.RunUntil(casts, 5));

    Player().SetHero(0, {.lv = 0, .grade = 0, .awaken = 2});
    // The fighter keeps the values it was given until SetStatus reads the player's hero again, so
    // the new awakening would not count without this call.
    Units().SetStatus(0);
    ASSERT_TRUE(rig.RunUntil(casts, 2));
    rig.Run(1);
    EXPECT_TRUE(Hero().GetApplyBuff(AbilityType::AddAttackRate));
}

// A fighter does one thing at a time: a decision that is forced during a cast, as a new wave of the tower forces
// one on every foe, replaces the cast rather than striking beside it.
TEST_F(Fight, ADecisionTakenDuringACastReplacesIt)
{
    characters[0].skills = fmt::format("-1,-1,{},-1,-1,-1", +Rage);
    Begin({0, -1, -1, -1}, {.lv = 0, .grade = 0, .awaken = 2});
    Spawn(0, {0, 0, 1});
    Hero().BattleStart();
    ASSERT_TRUE(rig.RunUntil([] { return Hero().GetState() == State::AutoSkill; }, 5));
    Hero().BattleStart();
    EXPECT_EQ(Hero().GetState(), State::Attack);
    // The test above finds the buff one second into an undisturbed cast, so after this second its
    // absence shows that the cast has ended.
    rig.Run(1);
    EXPECT_FALSE(Hero().GetApplyBuff(AbilityType::AddAttackRate)) << "the cast went on beside the attack";
}

TEST_F(Fight, AWaveStopsWhenTheSlotsRunOutAndAWipeEndsTheBattleOnce)
{
    Begin({0, -1, -1, -1});
    // After the first four columns come pairs of a foe and its count: three of 48, none of 49, an
    // empty entry of -1, two of 50 and five of 51. Eight slots are available, so 3 + 2 leave room
    // for only three of the last.
    Load("Ep_Zone", "0,0,0,0,48,3,49,0,-1,4,50,2,51,5\n");
    Controller().StartWave(ZoneContent::Stage, 0);
    rig.Run(2);
    std::vector<int> wave;
    for (const Unit* enemy : Units().GetFighting(Side::Enemy))
        wave.push_back(enemy->GetTableID());
    EXPECT_THAT(wave, testing::ElementsAre(48, 48, 48, 50, 50, 51, 51, 51));
    EXPECT_EQ(Controller().GetState(), GameState::Idle);

    ASSERT_TRUE(rig.RunUntil([] { return Controller().GetResult() == BattleResult::Fail; }, 10));
    // The first result stands: a success reported after the defeat is refused. The ending itself
    // follows with a delay, which is why none is counted yet.
    EXPECT_FALSE(Controller().Finish(BattleResult::Success, 0));
    EXPECT_EQ(Controller().endings, 0);
    rig.Run(5);
    EXPECT_EQ(Controller().endings, 1);
    EXPECT_EQ(Controller().GetPhase(), 0);
}

TEST_F(Fight, TheClockRunsFromTheSecondPhase)
{
    Begin({0, -1, -1, -1});
    Controller().SetTimeLimit(3);
    Controller().CheckPhase();
    // Five seconds exceed the limit of three, so a clock that ran in the first phase would already
    // have ended the battle.
    rig.Run(5);
    EXPECT_EQ(Controller().GetRemainTime(), 3);
    Controller().CheckPhase();
    rig.Run(6);
    EXPECT_EQ(Controller().GetResult(), BattleResult::Fail);
    EXPECT_EQ(Controller().endings, 1);
}

TEST_F(Fight, ProjectilesPassAlliesAndEffectsAreReused)
{
    characters[0].projectile = 0;
    Begin({0, 1, -1, -1});
    Hero(0).GetNode().SetPosition({0, 0, 0});
    // The ally stands directly in the line of fire, between the shooter and the foe.
    Hero(1).GetNode().SetPosition({0, 0, 1});
    Spawn(0, {0, 0, 2.9f});
    Hero().BattleStart();
    rig.Run(7.95);

    const auto& projectiles = HitMgr::Instance()->GetNode().Children();
    // One node after almost eight seconds of shooting means that a spent projectile is switched
    // off and taken up again for the next shot. The damage effects below are pooled in the same
    // way.
    ASSERT_EQ(projectiles.size(), 1U);
    EXPECT_FALSE(projectiles[0]->IsActive());
    // A spent projectile stays where it ended. That is close to the foe at 2.9 and well past the
    // ally at 1.
    EXPECT_NEAR(projectiles[0]->Position().z, 2.7f, 0.3f);
    EXPECT_EQ(Effects().GetNode().GetAllInChildren<DamageEffect>().size(), 1U);
}

TEST_F(Fight, NumbersOfACrowdedMeleeStandApartAndALoneOneOverItsUnit)
{
    Begin({0, 1, 2, 3});
    const std::vector<EnemyMgr*> crowd{&Spawn(0, {-0.3f, 0, 1.5f}), &Spawn(1, {0.3f, 0, 1.5f}),
                                       &Spawn(2, {0, 0, 1.8f})};
    rig.RunFrames(1);

    crowd[0]->SetDamage(Hit(10));
    rig.Run(0.3);
    // The number belongs over a point 0.35 above the unit's feet. Only its horizontal place is
    // compared, after projecting that point onto the canvas.
    const Vec3 over = crowd[0]->GetNode().Position() + AxisY * 0.35f;
    const ui::Canvas& canvas = ui::Canvas::Current();
    const Vec2 seen = canvas.FromViewport(*BattleCamera().GetMainCamera().WorldToViewport(over, canvas.GetAspect()));
    ASSERT_EQ(ReadableNumbers().size(), 1U);
    EXPECT_NEAR(ReadableNumbers()[0].Centre().x, seen.x, 1);

    DamageParam critical = Hit(10);
    critical.isCritical = true;
    DamageParam miss = Hit(10);
    // A roll is never below 0, so a rate of -1 misses whatever the dice say.
    miss.hitRate = -1;
    std::vector<Callback> blows;
    for (EnemyMgr* enemy : crowd) {
        // The hit is captured by value, since the list it comes from is gone before the blows are
        // struck.
        for (const DamageParam& hit : {Hit(10), critical, miss})
            blows.emplace_back([enemy, hit] { enemy->SetDamage(hit); });
    }
    blows.emplace_back([] { Hero(0).SetDamage(Hit(10)); });
    blows.emplace_back([] { Hero(1).SetDamage(Hit(10, Mend)); });

    // All at once, and then one after another, faster than a party of four and a crowd deal them. Where two
    // touch by a pixel, the camera has moved since they were placed.
    constexpr int FlowFrames = 4;
    constexpr int Frames = 240;
    for (const Callback& blow : blows)
        blow();
    for (int frame = 0; frame < Frames; ++frame) {
        // The first quarter belongs to the opening burst alone. From frame 64 a blow follows every
        // fourth frame, going round the 11 prepared ones: frame 64 takes number 16 % 11 = 5.
        if (frame > Frames / 4 && frame % FlowFrames == 0)
            blows[static_cast<size_t>(frame / FlowFrames) % blows.size()]();
        rig.RunFrames(1);
        const std::vector<ui::Rect> numbers = ReadableNumbers();
        for (size_t one = 0; one < numbers.size(); ++one) {
            for (size_t other = one + 1; other < numbers.size(); ++other)
                ASSERT_TRUE(numbers[one].Shrunk(1).Intersect(numbers[other].Shrunk(1)).IsEmpty()) << "frame " << frame;
        }
    }
}

TEST_F(Fight, TheCameraStandsOverThePartyAndWidensWithItEveryFrame)
{
    Begin({0, 1, -1, -1});
    const Camera& camera = BattleCamera().GetMainCamera();
    // This name hides the fixture's rig, which is therefore reached through this-> below.
    const Node& rig = BattleCamera().GetMainRig();
    const auto at = [](int slot) { return Hero(slot).GetNode().LocalPosition(); };
    Hero(0).GetNode().SetPosition({0, 0, 0});
    Hero(1).GetNode().SetPosition({3, 0, 0});
    this->rig.RunFrames(1);
    EXPECT_NEAR(camera.FieldOfView(), 50, 0.2f);
    // The angle is 20 degrees plus 10 for each unit between the heroes, so 3 units give 50. It is
    // worked out again from where they stand after the frame, in case they have moved a little.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), glm::distance(at(0), at(1)) * 10 + 20);
    EXPECT_EQ(rig.Position(), (at(0) + at(1)) / 2.f);

    // A fall moves it at once, and so does a party that is put somewhere else.
    Hero(1).ForceDie();
    this->rig.RunFrames(1);
    // A lone hero has no distance to anyone, which leaves the base angle of 20.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 20);
    EXPECT_EQ(rig.Position(), at(0));
    Hero(0).GetNode().SetPosition({0.5f, 0, 7});
    this->rig.RunFrames(1);
    EXPECT_EQ(rig.Position(), Vec3(0.5f, 0, 7));

    // With nobody left it stays where it stood.
    Hero(0).ForceDie();
    this->rig.RunFrames(1);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 20);
    EXPECT_EQ(rig.Position(), Vec3(0.5f, 0, 7));
}

TEST_F(Fight, TheCameraTurnsFromWhereItStandsTheShorterWay)
{
    Begin({0, -1, -1, -1});
    Node& rig = BattleCamera().GetMainRig();
    const struct {
        // The turns cross 0 in both directions and 180 once, each 20 degrees the short way and 340
        // the long way. The last also starts with a tilt of 20 that has to level out.
        Vec3 from;
        float to;
    } cases[] = {{{0, 350, 0}, 10}, {{0, 10, 0}, 350}, {{20, 170, 0}, -170}};
    for (const auto& [from, to] : cases) {
        rig.SetLocalRotation(FromEuler(from));
        BattleCamera().SetRotate({0, to, 0});
        this->rig.RunFrames(1);
        const Vec3 start = ToEuler(rig.LocalRotation());
        EXPECT_NEAR(start.x, from.x, 1) << "from " << from.y << " to " << to;
        // Angles are compared by the turn between them, because 350 and -10 are the same
        // direction.
        EXPECT_NEAR(ShortestTurn(from.y, start.y), 0, 1) << "from " << from.y << " to " << to;
        this->rig.Run(0.3);
        const float halfway = ToEuler(rig.LocalRotation()).y;
        // On the long way round the camera would be more than 20 degrees from its start by now.
        EXPECT_LT(std::abs(ShortestTurn(from.y, halfway)), 20) << "from " << from.y << " to " << to;
        this->rig.Run(2);
        const Vec3 end = ToEuler(rig.LocalRotation());
        EXPECT_NEAR(end.x, 0, 0.1f);
        EXPECT_NEAR(ShortestTurn(end.y, to), 0, 0.1f) << "from " << from.y << " to " << to;
    }
}

TEST_F(Fight, TheHiddenCloseUpGoesOnFollowingTheLastCaster)
{
    characters[0].skills = fmt::format("{},-1,-1,-1,-1,-1", +Nova);
    Begin({0, -1, -1, -1});
    Spawn(0, {0, 0, 9});
    const Node& closeUp = BattleCamera().GetNode().At("CloseUp");
    Hero().ActiveSkillStart();
    rig.Run(0.2);
    EXPECT_TRUE(BattleCamera().IsCloseUp());
    // Walking cuts the cast short, which hides the close-up at once.
    Hero().WalkStart({3, 0, 0});
    EXPECT_FALSE(BattleCamera().IsCloseUp());
    EXPECT_FALSE(closeUp.IsActive());

    Hero().GetNode().SetPosition({-2, 0, 4});
    rig.RunFrames(1);
    // The node is inactive, yet its position still has to be updated each frame from the hero who
    // cast last.
    EXPECT_EQ(closeUp.LocalPosition(), Hero().GetNode().LocalPosition());
}

// The first temple, whose grades strike for 100 to 500, served with these offerings, on stage 40.
void ServeTemple(int offerings)
{
    Sandbox::Load("Temple", "0,14,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100,200,300,400,500,0,0,0,0,0,24\n");
    Player().SetTemple(0, Post::No);
    Player().SetResource(14, offerings);
    Player().SetStage(40, Post::No);
    Scenes().Root().AddChild("Temple").Add<TempleSkill>();
}

TEST_F(Fight, TheTempleStrikesTwoSecondsAfterATapAndThenCoolsDown)
{
    Begin({0, 1, 2, -1});
    for (const int hero : {0, 1, 2}) {
        // The levels are 10, 11 and 14, whose average of 11.67 counts as 11 in the damage below.
        Player().SetHero(hero, {.lv = 10 + hero * hero, .grade = 0, .awaken = 0});
        Units().SetStatus(hero);
    }
    ServeTemple(29);
    // At a distance of 40 the party cannot reach the foe in the time that passes, so any loss of
    // health comes from the temple.
    const EnemyMgr& enemy = Spawn(0, {0, 0, 40});
    driver.Run("tap UserSkill");
    EXPECT_FALSE(Units().GetTempleSkill()) << "no fight has begun";

    Controller().BattleStart();
    driver.Run("tap UserSkill\n wait 1.5");
    EXPECT_TRUE(Units().GetTempleSkill());
    EXPECT_EQ(enemy.GetRemainHP(), 1000);
    // The strike lands in the first second here. The second tap falls into the cooldown; had it
    // counted, another strike would have landed within the 2.5 seconds that follow.
    driver.Run("wait 1\n tap UserSkill\n wait 2.5");
    EXPECT_FALSE(Units().GetTempleSkill());
    // The 29 offerings bring the temple to the grade that strikes for 300; the average level and
    // the stage are added.
    EXPECT_EQ(enemy.GetRemainHP(), 1000 - (300 + 11 + 40));
}

TEST_F(Fight, WanderingStaysOnTheGridAndNeverTurnsBack)
{
    Cell previous{1, 1};
    Cell here{1, 1};
    const ZoneMap map = ZoneMap::Grid(1);
    for (int walk = 0; walk < 200; ++walk) {
        const ZoneMap::Step step = ZoneMap::Wander(here, previous);
        // The heading turns the forward axis into a step of length 1. Added to the centre of one
        // cell it must give the centre of the next, so the direction walked and the cell reached
        // agree.
        const Vec3 heading = FromEuler(map.Heading(step.way)) * AxisZ;
        ASSERT_LT(glm::distance(map.At(here).centre + heading, map.At(step.cell).centre), 0.001f);
        ASSERT_NE(map.At(step.cell).number, map.At(previous).number);
        // The cell just left becomes the previous one, and the walk goes on from the new cell.
        previous = std::exchange(here, step.cell);
    }
}

TEST_F(Fight, TheTempleStrikesHarderWithEveryRebirth)
{
    Begin({0, -1, -1, -1});
    Player().SetHero(0, {.lv = 10, .grade = 0, .awaken = 0});
    Units().SetStatus(0);
    ServeTemple(12);
    const EnemyMgr& enemy = Spawn(0, {0, 0, 40});
    Controller().BattleStart();
    // Grade 1 gives 100, the average level 10 and the stage 40: 150 before the rebirths' share.
    for (const auto& [rebirths, damage] : {std::pair{0, 150}, {4, 151}, {13, 153}}) {
        Player().SetResurrection(rebirths);
        // The same foe takes all the strikes, so each is measured from the health it had left.
        const double before = enemy.GetRemainHP();
        // Moving the clock on by a minute ends the cooldown of the last strike without running the
        // frames in between.
        driver.GetRig().GetDevice().now += 60;
        driver.Run("tap UserSkill\n wait 2.5");
        EXPECT_EQ(before - enemy.GetRemainHP(), damage) << rebirths << " rebirths";
    }
}

}  // namespace
}  // namespace game
