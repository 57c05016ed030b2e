/*
 * Plays fingers, wheel and keys against small layouts and checks which widget answers, through the
 * log of Screen's handlers and the widgets' own state. Where the tests set the time scale to 0,
 * holds, flings and springs must still run, so they cannot depend on game time. Points are in
 * canvas units with the origin in the middle and y upwards.
 */
#include "engine/ui/Screen.h"

namespace engine::ui {
namespace {

using enum InputEvent::Kind;

// The ten rows are 100 high each in a view of 200, so the offset ends at 1000 - 200 = 800.
// Unscrolled, Row0 is centred at y 50 and Row1 at -50, while Row2 lies below the edge at -100.
const std::string ListLayout = R"(<layout>
    <scroll name="List" w="300" h="200">
      <grid cell="300 100"><button name="Row" repeat="10" inset="0" onClick="A" arg="{i}"/></grid>
    </scroll>
    <group name="Overlay" block="true" active="false"/>
</layout>)";

TEST(Touch, AClickNeedsTheFingerDownAndUpOnTheFrontmostButton)
{
    Screen screen(R"(<layout>
        <button name="Front" depth="1" onClick="A" onHold="B"/>
        <button name="Back" x="100" onClick="B" arg="1"/>
        <group block="true" alpha="0" depth="2"/>
    </layout>)");
    screen.layout.Connect(screen.owner);
    Time().SetScale(0);

    // Both buttons cover this point and the one with the greater depth takes it. The blocking
    // group is deeper still, but with an alpha of 0 it lets the tap through.
    screen.TapAt({50, 0});
    screen.Tap("Back");
    EXPECT_EQ(screen.TakeLog(), "A0B1");
    screen.Drag({0, 0}, {150, 0});
    EXPECT_EQ(screen.TakeLog(), "");
    // The hold fires while the finger rests, and lifting it still counts as a click, so both calls
    // are logged.
    screen.Drag({0, 0}, {0, 0}, 0.5);
    EXPECT_EQ(screen.TakeLog(), "B0A0");

    screen.layout.Get<Button>("Front")->SetInteractable(false);
    // A disabled button still keeps the tap from the one behind it, otherwise B1 would be logged.
    screen.TapAt({50, 0});
    EXPECT_EQ(screen.TakeLog(), "");
    EXPECT_FALSE(FindWidgets("Front").at(0).tapPoint);
}

TEST(Touch, AListScrollsInsteadOfClickingAndComesToRestInside)
{
    Screen screen(ListLayout);
    screen.layout.Connect(screen.owner);
    const auto list = screen.layout.Get<ScrollView>("List");
    Time().SetScale(0);

    screen.TapAt({0, -150});
    EXPECT_TRUE(FindWidgets("Row2").empty()) << "clipped";
    // The finger moves up by 150 and rests before it lifts, so the list stays at that offset. A
    // tap in the middle then falls 100 + 150 = 250 below the top of the content, which is in Row2.
    screen.Drag({0, -80}, {0, 70}, 0.5);
    screen.Run(1);
    EXPECT_NEAR(list->GetOffset().y, 150, 0.1);
    EXPECT_EQ(screen.TakeLog(), "");
    screen.TapAt({0, 0});
    EXPECT_EQ(screen.TakeLog(), "A2");

    screen.Drag({0, -80}, {0, 80});
    screen.Run(3);
    EXPECT_EQ(list->GetOffset().y, 800) << "flung to the end";

    screen.Send({.kind = Wheel, .wheel = 100});
    screen.Run(2);
    // Pulled down from the very start, the list goes past its edge into negative offsets, and
    // springs back once released.
    screen.Drag({0, 80}, {0, -80}, 0.5);
    EXPECT_LT(list->GetOffset().y, 0);
    screen.Run(2);
    EXPECT_EQ(list->GetOffset().y, 0);
}

TEST(Touch, AShiftCarriesARunningSpringAlong)
{
    Screen screen(ListLayout);
    const auto list = screen.layout.Get<ScrollView>("List");
    // Without the extra 500 the end would be 800 and the target of 1200 out of range.
    list->SetOverhang(0, 500);
    list->SpringTo({0, 1200});
    screen.Run(0.1);
    // The shift must move the spring's target as well as the offset: 1200 - 100 = 1100. Otherwise
    // the list would still settle at 1200.
    list->Shift({0, -100});
    screen.Run(2);
    EXPECT_EQ(list->GetOffset().y, 1100);
}

TEST(Touch, ALiftedControlAloneIsReachedThroughAnOverlay)
{
    Screen screen(ListLayout);
    screen.layout.Connect(screen.owner);
    const auto overlay = screen.layout.Get("Overlay");
    const auto row = screen.layout.Get("Row1");
    overlay->SetActive(true);

    row->LiftTo(*overlay);
    EXPECT_FALSE(FindWidgets("Row0").at(0).tapPoint);
    // The lifted row is still found under its old path in the list, although it is now drawn above
    // the overlay.
    screen.Tap("List/Row1");
    EXPECT_EQ(screen.TakeLog(), "A1");

    row->PutBack();
    EXPECT_FALSE(FindWidgets("Row1").at(0).tapPoint);
}

TEST(Touch, SlidersFieldsAndDropDownsReportTheirChanges)
{
    Screen screen(R"(<layout>
        <slider name="Volume" y="200" w="200" onChange="A" arg="1"/>
        <input name="Name" y="100" limit="3" onSubmit="A" arg="2"/>
        <input name="Count" digits="true"/>
        <dropdown name="Sort" y="-300" onChange="A" arg="3"/>
        <group name="Stand" x="400" w="200" h="200" onDrag="B" onClick="A"/>
    </layout>)");
    const Layout& layout = screen.layout;
    screen.layout.Connect(screen.owner);

    // The slider keeps the finger it was touched with, even far off its track, and its value stops
    // at 1. The touch and the move each report a change; the lift adds none.
    screen.Drag({-50, 200}, {500, 0});
    EXPECT_EQ(layout.Get<Slider>("Volume")->GetValue(), 1);
    EXPECT_EQ(screen.TakeLog(), "A1A1");

    screen.Tap("Name");
    // The limit counts characters, not bytes: b is the fourth and is dropped, then Backspace
    // removes the third.
    screen.Send({.kind = Text, .text = "a英雄b"});
    screen.Send({Backspace});
    screen.Send({Enter});
    screen.Tap("Count");
    screen.Send({.kind = Text, .text = "-1x2"});
    EXPECT_EQ(layout.Get<TextInput>("Name")->GetValue(), "a英");
    EXPECT_EQ(layout.Get<TextInput>("Count")->GetValue(), "12");
    EXPECT_EQ(screen.TakeLog(), "A2");

    layout.Get<PopupList>("Sort")->SetItems({"a", "b", "c"});
    screen.Tap("Sort");
    // This point lies on Stand, whose click would log A0. Only A3 is logged later, so the open
    // list closes and uses up the tap.
    screen.TapAt({400, 0});
    EXPECT_TRUE(FindWidgets("Item0").empty());
    screen.Tap("Sort");
    screen.Tap("Item2");
    EXPECT_EQ(FindWidgets("Sort").at(0).text, "c");
    EXPECT_EQ(screen.TakeLog(), "A3");

    screen.Drag({400, 0}, {440, 0});
    EXPECT_NEAR(layout.Get("Stand")->GetDragDelta().x, 40, 0.01);
    EXPECT_EQ(screen.TakeLog().find('A'), std::string::npos) << "a drag is no click";
}

TEST(Touch, AFieldKeepsALongValueOnOneLine)
{
    Screen screen(R"(<layout><input name="Name" w="200"/></layout>)");
    TextInput& field = *screen.layout.Get<TextInput>("Name");
    field.SetValue("a name to wrap here");

    EXPECT_FALSE(FindWidgets("Name").at(0).overflows);
    const Label& caption = field.GetCaption();
    EXPECT_EQ(caption.GetTextEnd().y, caption.GetLineStart(0).y);
}

}  // namespace
}  // namespace engine::ui
