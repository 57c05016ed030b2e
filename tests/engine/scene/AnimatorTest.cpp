/*
 * Plays a small state machine from a prefab and checks its keys, its timed changes of state and
 * its transitions. Game time moves the state along, the state's tracks write to the node "Star",
 * and a trigger or an integer parameter opens a way to another state. The tests look at both the
 * state's name and what the tracks did to the star.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/scene/Animator.h"

namespace engine {
namespace {

class AnimatorTest : public SceneFixture {
protected:
    Node& m_Node = Launch(R"(
        <animator>
          <parameter name="awaken" value="-1"/>
          <state name="play" length="2" next="rest">
            <track node="Star" property="position"><key time="0" value="1 0 0"/><key time="2" value="5 0 0"/></track>
            <track node="Star" property="active"><key time="0" value="0"/><key time="1.5" value="1"/></track>
          </state>
          <state name="rest"/>
          <state name="3.play" length="1" next="3.end"/>
          <state name="3.end"/>
          <transition from="play" to="rest" trigger="Skip"/>
          <transition from="rest" to="3.play" parameter="awaken" equals="3"/>
        </animator>
        <node name="Star"/>)");
    Animator& m_Animator = *m_Node.Get<Animator>();
    Node& m_Star = m_Node.At("Star");
};

TEST_F(AnimatorTest, FollowsItsKeysAndStartsOverWhenShownAgain)
{
    m_Game->Run(1);
    // Halfway between the keys at 0 s and 2 s, x is 1 + (5 - 1) / 2 = 3. The `active` track does
    // not blend: it keeps 0 until its key at 1.5 s.
    EXPECT_THAT(m_Star.Position(), IsAt(Vec3(3, 0, 0)));
    EXPECT_FALSE(m_Star.IsActive());
    m_Game->Run(1.1);
    EXPECT_TRUE(m_Animator.IsInState("rest"));

    m_Node.SetActive(false);
    m_Node.SetActive(true);
    EXPECT_TRUE(m_Animator.IsInState("play"));
    // No frame has run since the node was shown, so the first keys are applied at once.
    EXPECT_THAT(m_Star.Position(), IsAt(Vec3(1, 0, 0)));
}

TEST_F(AnimatorTest, ATriggerSkipsToTheLastKeysAndIsUsedUp)
{
    m_Animator.SetTrigger("Skip");
    m_Game->RunFrames(1);
    EXPECT_TRUE(m_Animator.IsInState("rest"));
    // Leaving after one frame still applies the final keys, so the star ends at x = 5 and active,
    // as after a full run.
    EXPECT_THAT(m_Star.Position(), IsAt(Vec3(5, 0, 0)));
    EXPECT_TRUE(m_Star.IsActive());

    m_Animator.Play();
    // A trigger that was still set would lead to "rest" again in this frame.
    m_Game->RunFrames(1);
    EXPECT_TRUE(m_Animator.IsInState("play"));
}

TEST_F(AnimatorTest, AParameterOpensOnlyItsOwnTransition)
{
    m_Animator.SetInteger("awaken", 3);
    // The parameter already matches, but its transition starts from "rest", which is reached at 2
    // s. "3.play" then lasts until about 3 s.
    m_Game->Run(1);
    EXPECT_TRUE(m_Animator.IsInState("play"));
    m_Game->Run(1.5);
    EXPECT_TRUE(m_Animator.IsInState("3.play"));
    m_Game->Run(1);
    EXPECT_TRUE(m_Animator.IsInState("3.end"));
}

}  // namespace
}  // namespace engine
