/*
 * Loads layouts from XML text and checks the widgets that come out: their names, places, handlers
 * and tweens, and the messages for faults. A screen helper holds the layout and an owner whose
 * handlers write a log, and `Connect` ties the names in the XML to such handlers. Taps and running
 * time then drive the widgets, and `TakeLog` shows what the owner heard, as the handler's name
 * followed by its argument.
 */
#include "engine/ui/Screen.h"

#include <gmock/gmock.h>

namespace engine::ui {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Layout, BlamesTheLineOnWhichAFaultWasWritten)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<lable/>)", "no widget or template 'lable'"},
        {R"(<label color="ink"/>)", "<label> has no attribute 'color'"},
        {R"(<label colour="inky"/>)", "colour=\"inky\" must be a colour"},
        {R"(<label style="fancy"/>)", "no style 'fancy'"},
        {R"(<group x="1,5"/>)", "x=\"1,5\" must be a number"},
        {R"(<group anchor="up"/>)", "anchor=\"up\" must be one of"},
        {R"(<price-button icon="Nothing"/>)", "no sprite 'Nothing'"},
        {R"(<tab widht="3"/>)", "<button> has no attribute 'widht'"},
        {R"(<tabs count="3" keys="A|B"/>)", "'key' must list 3 entries"},
        {R"(<label text="{nobody}"/>)", "no parameter 'nobody'"},
        {R"(<template name="loop"><loop/></template><loop/>)", "template 'loop' uses itself"},
        {R"(<include file="nowhere"/>)", "there is no Layouts/nowhere.xml"},
        {R"(<popup close="Click_Shut"/>)", "the owner has no handler 'Click_Shut'"},
    };
    for (const auto& [xml, reason] : cases) {
        // Covers loading and connecting, because a missing handler can be known only once there is
        // an owner to ask.
        const auto load = [text = std::string(xml)] {
            Screen screen("<layout>\n\n" + text + "\n</layout>");
            screen.layout.Connect(screen.owner);
        };
        EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(std::string("test.xml:3: ") + reason))) << xml;
    }
}

TEST(Layout, ExpandsTemplatesAndRepeatsAndFindsTheNearestName)
{
    Screen screen(R"(<layout>
        <template name="box" caption="none" badge="">
          <group w="200" h="100">
            <label name="Title" text="{caption}"/>
            <group name="Inner" right="10" top="5" w="40" h="20"><slot/></group>
            <group name="Extra" if="{badge}"/>
          </group>
        </template>
        <box name="Box" repeat="3" columns="2" dx="300" dy="-150" x="-100" caption="a|b|c">
          <label name="Number" text="{n}"/>
        </box>
        <label name="Title" text="outer"/>
        <button name="Go" text="go"/>
    </layout>)");
    const Layout& layout = screen.layout;

    // "#" stands for the number of a repeated widget. Names count from 0 and `{n}` from 1, so Box2
    // shows "3".
    const auto numbers = layout.GetAll<Label>("Box#/Number");
    ASSERT_EQ(numbers.size(), 3U);
    EXPECT_EQ(numbers[2]->GetText(), "3");
    EXPECT_EQ(numbers[2]->GetPath(), "test/Box2/Inner/Number");
    // Inner's centre lies at (100 - 10 - 20, 50 - 5 - 10) = (70, 35) in its box, and Box1 is at x
    // = -100 + 300 = 200.
    EXPECT_EQ(numbers[1]->GetCanvasPosition(), Vec2(270, 35));
    // With two columns the third box starts a new row at (-100, -150), and (70, 35) is added to
    // that.
    EXPECT_EQ(numbers[2]->GetCanvasPosition(), Vec2(-30, -115));
    EXPECT_EQ(layout.Get<Label>("Box1/Title")->GetText(), "b");
    // The boxes come first in the text and have titles too, but the one nearest to the root wins.
    EXPECT_EQ(layout.Get<Label>("Title")->GetText(), "outer");
    EXPECT_EQ(layout.Get<Label>("Go")->GetText(), "go");
    // Three boxes have an "Inner", none nearer than the others, so the bare name is refused.
    EXPECT_THROW(layout.Get("Inner"), ContentError);
    // The badge is empty, so `if` keeps the group from being made at all.
    EXPECT_THROW(layout.Get("Box0/Extra"), ContentError);
    EXPECT_THROW(layout.Get<Sprite>("Title"), ContentError);
}

TEST(Layout, APartHasItsOwnOwner)
{
    Screen screen(R"(<layout>
        <button name="Outer" y="200" onClick="A" arg="7"/>
        <grid cell="200 80"><part name="Row" repeat="2"><button name="Claim" onClick="Claim"/></part></grid>
    </layout>)");
    screen.layout.Connect(screen.owner);
    std::string claimed;
    // Each row is a layout of its own and is connected to a component on its own node. The same
    // handler name thus leads to a different row each time.
    for (const auto& row : screen.layout.GetAll<Layout>("Row")) {
        auto& item = row->GetNode().Add<Component>();
        // The name is copied into the handler, while `claimed` is held by reference and must
        // outlive the taps.
        item.AddHandler("Claim", [&claimed, name = row->GetNode().Name()](int) { claimed += name; });
        row->Connect(item);
    }

    screen.Tap("Row1/Claim");
    screen.Tap("Outer");
    EXPECT_EQ(claimed, "Row1");
    EXPECT_EQ(screen.TakeLog(), "A7");
}

TEST(Layout, FollowsTheEdgesOfTheWindow)
{
    Screen screen(
        R"(<layout><button name="Corner" anchor="top-right" right="0" top="0" w="100" h="50" onClick="A"/></layout>)");
    screen.layout.Connect(screen.owner);
    GetPlatform().input.SetScreenSize({800, 360});
    screen.Run(0.1);

    // Loaded after the resize, it must agree with the layout that was there before and had to
    // follow.
    const Layout& later = Layout::Load("test", screen.Root());
    // The corner is at (800, 360) in canvas units, and half the button's size is taken off: (750,
    // 335).
    EXPECT_EQ(screen.layout.Get("Corner")->GetCanvasPosition(), Vec2(750, 335));
    EXPECT_EQ(later.Get("Corner")->GetCanvasPosition(), Vec2(750, 335));
    // Pixels count from the top left at half a canvas unit each: (750 + 800) / 2 = 775 and (360 -
    // 335) / 2 = 12.5.
    EXPECT_LT(glm::distance(Canvas::Current().ToPixels({750, 335}), Vec2(775, 12.5)), 0.01);

    // Its button lies on the same spot as the first one's, so it has to go before the tap.
    later.GetNode().Destroy();
    screen.TapAt({750, 335});
    EXPECT_EQ(screen.TakeLog(), "A0");
}

TEST(Layout, ATweenFinishesInBothDirectionsAndKeepsItsOwnClock)
{
    Screen screen(R"(<layout>
        <group name="Panel"><tween name="Slide" from="0 -400" to="0 0" duration="1" ease="linear" onFinished="A"/></group>
        <group name="Curtain"><tween property="alpha" from="1" to="0" realTime="false" autoplay="true"/></group>
    </layout>)");
    screen.layout.Connect(screen.owner);
    const auto slide = screen.layout.Get<Tween>("Slide");
    const auto panel = screen.layout.Get("Panel");
    // Stops game time. The slide runs on real time unless told otherwise, and the curtain asked
    // for game time.
    Time().SetScale(0);

    slide->PlayForward();
    screen.Run(0.5);
    // Half of the second is over, so y is halfway from -400 to 0. `Ahead(0.25)` looks a further
    // quarter on without moving the panel.
    EXPECT_NEAR(panel->GetPosition().y, -200, 0.1);
    EXPECT_NEAR(slide->Ahead(0.25).y, -100, 0.1);
    EXPECT_EQ(slide->Ahead(5).y, 0) << "it stops at its end";
    slide->PlayReverse();
    // Turned round halfway, it needs 0.5 s back to -400, and the rest of the time changes nothing.
    // The finish is told once.
    screen.Run(2);
    EXPECT_EQ(panel->GetPosition().y, -400);
    EXPECT_EQ(screen.TakeLog(), "A0");
    // There is no way left to go, but the finish is told again, so whoever waits for it is not
    // left waiting.
    slide->PlayReverse();
    screen.Run(0.1);
    EXPECT_EQ(screen.TakeLog(), "A0") << "at its end already";

    // Still at its start after all that real time. One second at scale 1 then takes it to 0.
    EXPECT_EQ(screen.layout.Get("Curtain")->GetAlpha(), 1);
    Time().SetScale(1);
    screen.Run(1);
    EXPECT_EQ(screen.layout.Get("Curtain")->GetAlpha(), 0);
}

}  // namespace
}  // namespace engine::ui
