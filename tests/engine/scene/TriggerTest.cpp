/*
 * Checks which volumes touch, and which contacts a trigger reports as its node is moved about. The
 * contact tests write each signal into a log as a sign and a name: + for entering, = for staying,
 * - for leaving. Each step sets the probe's place, runs one fixed step and takes the log, so a
 * string holds the events of that step in their order.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/scene/Trigger.h"

namespace engine {
namespace {

TEST(VolumeTest, TouchesByItsTrueShape)
{
    // A line from z = -2 to z = 2 with a radius of 0.5 round it. With the ball's 0.2 it touches up
    // to 0.7: at the end, 0.6 beyond it touches, but 0.6 beyond and 0.6 aside is 0.85 away.
    const Volume capsule{.halfSize = {0, 0, 2}, .radius = 0.5f};
    // Half a side is 1 after scaling, and the turn puts a corner at x = 1.41. The ball at (0.95,
    // 0, 0.95) is 1.34 from the middle along a face's normal, so it misses by 0.14, though it lies
    // inside the box's upright bounds.
    const Volume box = Volume{.halfSize = Vec3(0.5f)}.Transformed(Compose({0, 0, 0}, FromEuler({0, 45, 0}), Vec3(2)));
    const auto ball = [](Vec3 centre) { return Volume{.centre = centre, .radius = 0.2f}; };
    const std::tuple<Volume, Volume, bool> cases[] = {
        {capsule, ball({0.6f, 0, 1.9f}), true},
        {capsule, ball({0.8f, 0, 1.9f}), false},
        {capsule, ball({0, 0, 2.6f}), true},
        {capsule, ball({0.6f, 0, 2.6f}), false},
        {box, ball({1.5f, 0, 0}), true},
        {box, ball({0.95f, 0, 0.95f}), false},
        {box, capsule.Transformed(Compose({1.8f, 0, 1.5f}, NoRotation, Vec3(1))), true},
        {box, capsule.Transformed(Compose({2, 0, 1.5f}, NoRotation, Vec3(1))), false},
    };
    for (const auto& [first, second, touches] : cases) {
        EXPECT_EQ(first.Touches(second), touches) << second.centre.x << ' ' << second.centre.z;
        // Asked the other way round too, since the answer must not depend on the order.
        EXPECT_EQ(second.Touches(first), touches) << second.centre.x << ' ' << second.centre.z;
    }
}

class TriggerTest : public SceneFixture {
protected:
    TriggerTest()
    {
        m_Trigger.entered.connect([this](Node& node) { m_Log += "+" + node.Name(); });
        m_Trigger.stayed.connect([this](Node& node) { m_Log += "=" + node.Name(); });
        m_Trigger.exited.connect([this](Node& node) { m_Log += "-" + node.Name(); });
    }

    std::string StepAt(float x)
    {
        m_Probe.SetPosition({x, 0, 0});
        // Exactly one fixed step long, so contacts are worked out once for each call.
        m_Game->engine.Frame(GameTime::FixedStep);
        return std::exchange(m_Log, "");
    }

    Node& m_Root = Launch(R"(<node name="Probe"><trigger radius="0.6"/></node>
                             <node name="Other"><trigger radius="9"/></node>
                             <node name="A" position="2 0 0"><collider radius="0.1" static="true"/></node>
                             <node name="B" position="3 0 0"><collider radius="0.1"/></node>)");
    Node& m_Probe = m_Root.At("Probe");
    Trigger& m_Trigger = *m_Probe.Get<Trigger>();
    std::string m_Log;
};

TEST_F(TriggerTest, TellsOfEnteringStayingAndLeaving)
{
    // The probe is well inside the big trigger of "Other" and still hears nothing: triggers do not
    // report each other.
    EXPECT_EQ(StepAt(0), "");
    // Entering and staying are both told in the first step of a contact.
    EXPECT_EQ(StepAt(2), "+A=A");
    EXPECT_EQ(StepAt(2.5f), "=A+B=B");
    m_Root.At("B").SetPosition({9, 0, 0});
    EXPECT_EQ(StepAt(2.5f), "-B=A");
    m_Root.At("A").Destroy();
    // A collider that was destroyed goes without a "-A".
    EXPECT_EQ(StepAt(2.5f), "");
}

TEST_F(TriggerTest, SwitchedOffByItsFirstContactItLetsGoAndHearsNoMore)
{
    // Connected after the fixture's own handler, which therefore logs "+A" first. Switching off
    // then brings "-A" at once, and neither "=A" nor B, which is also in reach, is told.
    m_Trigger.entered.connect([this](Node&) { m_Probe.SetActive(false); });
    EXPECT_EQ(StepAt(2.5f), "+A-A");
    m_Probe.SetActive(true);
    EXPECT_EQ(StepAt(2.5f), "+A-A");
}

}  // namespace
}  // namespace engine
