/*
 * Checks where particles are drawn, in what colour, and when their systems stop. Prefabs describe
 * the emitters, the game runs for a time, and the camera's list of sprites shows the result. The
 * last test also compares the game's dice before and after, so that effects cannot change the
 * course of a game.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
namespace {

using ParticleTest = SceneFixture;

std::vector<SpriteDraw> Drawn()
{
    return Camera::Main()->Look().sprites;
}

TEST_F(ParticleTest, FliesItsPathInItsStartColour)
{
    const Node& root = Launch(R"(<camera/><node name="Fx" position="0 0 5" scale="2"><particles>
        <emitter life="2" at="0 1 0" velocity="3 0 0" gravity="2" colour="#ff0000" endColour="#0000ff" fade="1"/>
        </particles></node>)");
    root.At("Fx").Get<ParticleSystem>()->SetStartColor({1, 1, 0.5f, 1});
    m_Game->Run(1);

    // Local x is 3 · 1 and local y is 1 - ½ · 2 · 1² = 0. The node's scale of 2 and its position
    // make that (6, 0, 5).
    EXPECT_THAT(Drawn().at(0).centre, IsAt(Vec3(6, 0, 5)));
    // Halfway through its life the colour is (0.5, 0, 0.5), which the start colour multiplies to
    // (0.5, 0, 0.25).
    EXPECT_THAT(Vec3(Drawn().at(0).color), IsAt(Vec3(0.5f, 0, 0.25f)));
}

TEST_F(ParticleTest, StopsWhenItsLastChildHasAndCanBePlayedAgain)
{
    Node& root = Launch(R"(<camera/><particles autoplay="false"><emitter life="0.2"/></particles>
        <node><particles autoplay="false"><emitter delay="0.5" life="0.5"/></particles></node>)");
    auto& particles = *root.Get<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(particles.IsStopped());
        EXPECT_TRUE(Drawn().empty());
        particles.Play();
        // The root's particle ended at 0.2 s. The child's lives from 0.5 s to 1 s, so at 0.9 s it
        // is the one sprite, and it keeps the parent from counting as stopped.
        m_Game->Run(0.9);
        EXPECT_FALSE(particles.IsStopped());
        EXPECT_EQ(Drawn().size(), 1u);
        m_Game->Run(0.2);
    }
}

TEST_F(ParticleTest, OnlyRealTimeOnesGoOnInAPause)
{
    const Node& root = Launch(R"(<node name="Game"><particles><emitter/></particles></node>
                                 <node name="Real"><particles realTime="true"><emitter/></particles></node>)");
    Time().SetScale(0);
    m_Game->Run(1);

    EXPECT_FALSE(root.At("Game").Get<ParticleSystem>()->IsStopped());
    EXPECT_TRUE(root.At("Real").Get<ParticleSystem>()->IsStopped());
}

TEST_F(ParticleTest, ScattersAlikeInEveryDrawingWithoutUsingTheGamesChance)
{
    Launch("");
    // The second `Launch` makes a new engine, whose dice begin again. The first draw there must
    // give this number, unless particles have drawn from the dice before.
    const int untouched = Dice().Range(0, 1000000);
    Launch(
        R"(<camera/><node position="0 0 5"><particles><emitter count="2" radius="1" loop="true"/></particles></node>)");
    m_Game->Run(10.1);

    // Both sides call `Drawn()`, so this compares two separate looks at the same moment.
    EXPECT_EQ(Drawn().at(1).centre, Drawn().at(1).centre);
    EXPECT_NE(Drawn().at(0).centre, Drawn().at(1).centre);
    EXPECT_EQ(Dice().Range(0, 1000000), untouched);
}

}  // namespace
}  // namespace engine
