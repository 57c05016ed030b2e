/*
 * Checks how prefabs are built from XML, how their faults are reported, and what cameras see of
 * the result. Each test launches a small prefab and then asks the nodes for positions, layers and
 * components, or a camera for its sprites. In the camera test on layers and worlds, each shadow
 * has its own x, which serves as its name in the results.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

using PrefabTest = SceneFixture;
using CameraTest = SceneFixture;

TEST_F(PrefabTest, BuildsTheTreeAndLetsAnIncludeOverrideItsPrefab)
{
    const Node& root =
        Launch(R"(
        <node name="Rig" position="1 0 0" rotation="0 90 0" scale="2" layer="Character">
          <include prefab="Lamp" position="0 0 1" active="false"><node name="Moth"/></include>
        </node>)",
               {{"Lamp.xml", R"(<prefab position="9"><values watts="40"/><node name="Bulb"/></prefab>)"}});

    const Node& lamp = root.At("Rig/Lamp");
    // The include's position replaces the prefab's 9. The rig doubles (0, 0, 1), turns it to (2,
    // 0, 0) and adds its own (1, 0, 0).
    EXPECT_THAT(lamp.Position(), IsAt(Vec3(3, 0, 0)));
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_EQ(lamp.Get<Values>()->Get("watts"), 40);
    EXPECT_EQ(lamp.At("Bulb").Layer(), "Character");
    EXPECT_NE(lamp.Find("Moth"), nullptr);
    // The moth belongs to that one include, so a fresh copy of the lamp has none.
    EXPECT_EQ(Instantiate("Lamp", m_Game->Root()).Find("Moth"), nullptr);
}

TEST_F(PrefabTest, NamesTheFileAndLineOfAFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<camara/>)", "no component <camara>"},
        {R"(<node positon="1"/>)", "no attribute 'positon'"},
        {R"(<node position="1 2"/>)", "one number or three"},
        {R"(<node layer="Ingame"/>)", "must be one of"},
        {R"(<model file="Gone.glb"/>)", "not in the package"},
        {R"(<clips/>)", "must follow a <model>"},
        {R"(<include prefab="Test"/>)", "includes itself"},
        {R"(<particles><emitter life="0"/></particles>)", "above 0"},
        {R"(<animator><state name="a" next="b"/></animator>)", "no state \"b\""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Launch(fault.first); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("Test.xml:2:"), testing::HasSubstr(fault.second))));
    }
}

TEST_F(CameraTest, SeesOnlyWhatIsVisibleOnItsLayersAndInItsOwnWorld)
{
    const Node& root = Launch(R"(
        <node name="Late"><camera depth="1" layers="InGame"/></node>
        <node name="Main"><camera/></node>
        <node position="1 0 0"><shadow/></node>
        <node position="2 0 0" layer="InGame"><shadow/></node>
        <node position="3 0 0" active="false"><shadow/></node>
        <node name="Tree" position="4 0 0"><node><shadow/></node></node>
        <node name="Popup" position="500 0 0" scale="0">
          <view/><node name="Eye"><camera depth="-1"/></node><node position="5 0 0"><shadow/></node>
        </node>)");
    // Hides the shadow at x = 4 through its parent, though its node stays active.
    SetVisibleRecursively(root.At("Tree"), false);
    const auto seenBy = [&](const char* camera) {
        std::vector<float> places;
        for (const SpriteDraw& sprite : root.At(camera).Get<Camera>()->Look().sprites)
            places.push_back(sprite.centre.x);
        return places;
    };

    EXPECT_THAT(seenBy("Main"), testing::ElementsAre(1));
    EXPECT_THAT(seenBy("Late"), testing::ElementsAre(2));
    // The shadow shows at 5, not at 505 or shrunk to nothing: positions below a `<view/>` do not
    // take in the popup's place and scale.
    EXPECT_THAT(seenBy("Popup/Eye"), testing::ElementsAre(5));
    // Sorted by depth and not by place in the tree, where "Late" comes first. The popup's camera
    // draws into its view and is not listed.
    EXPECT_THAT(Camera::OnScreen(), testing::ElementsAre(root.At("Main").Get<Camera>(), root.At("Late").Get<Camera>()));
}

TEST_F(CameraTest, FindsWhereAPointShows)
{
    Launch(R"(<node position="1 0 0" rotation="0 90 0"><camera fov="90"/></node>)");

    // The camera looks along +x, so the point is 2 ahead, 2 to the right and 1 up. At 90 degrees
    // and aspect 2 the half width there is 4 and the half height 2, which gives 0.5 and 0.5 from
    // the centre. The fallback of 9 makes a missing result fail the match instead of throwing.
    EXPECT_THAT(Vec3(Camera::Main()->WorldToViewport({3, 1, -2}, 2).value_or(Vec2(9)), 0), IsAt(Vec3(0.5f, 0.5f, 0)));
    // This point lies behind the camera, so there is no place to give.
    EXPECT_FALSE(Camera::Main()->WorldToViewport({0, 0, 0}, 2));
}

TEST_F(CameraTest, SeesAMotionThatLeavesTheNodeWhereItIs)
{
    const Node& root =
        Launch(R"(<camera/><node><motion spin="0 90 0"/><node name="Moon" position="0 0 1"><shadow/></node></node>)");
    m_Game->Run(1);

    // After 1 s the spin has turned (0, 0, 1) to (1, 0, 0) in the drawing, while the node's own
    // position stays unturned.
    EXPECT_NEAR(Camera::Main()->Look().sprites.at(0).centre.x, 1, 0.01);
    EXPECT_THAT(root.Search("Moon")->Position(), IsAt(Vec3(0, 0, 1)));
}

}  // namespace
}  // namespace engine
