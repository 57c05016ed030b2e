/*
 * Tests a scrolling list that shows many entries with a small pool of recycled rows. The fixture
 * writes a package with one small layout, starts an engine on it and attaches the list to the
 * scroll view. Tests then drag, turn the wheel or change the count, and work out from a row's
 * place on the screen how far the list has scrolled. A row that was moved but not redrawn is
 * caught because each row remembers the number it last showed.
 */
#include "game/core/DynamicScroll.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

// This and PerLine repeat the grid's cell height and perLine in the layout below; change them
// together.
constexpr float LineHeight = 100;
constexpr int PerLine = 2;
// The view is three lines high and the pool has ten rows, five lines, which leaves spare lines to
// recycle.
constexpr std::string_view ListLayout = R"(
    <layout name="Test">
      <scroll name="List" w="400" h="300">
        <grid cell="200 100" perLine="2"><part name="Row" repeat="10" w="200" h="100" onClick="OnClick"/></grid>
      </scroll>
    </layout>)";

struct Row : DynamicScrollItem {
    void Bind(ui::Layout& /*row*/) override {}
    // Records the entry drawn, as opposed to the one the list believes is here.
    void SetScreen() override { shown = GetNum(); }

    int shown = -1;
};

struct ListPackage {
    ListPackage()
    {
        for (const char* folder : {"/Layouts", "/Atlas", "/Fonts"})
            std::filesystem::copy(PackageFolder() + folder, package.Path() + folder,
                                  std::filesystem::copy_options::recursive);
        EXPECT_TRUE(WriteFileAtomically(package.Path() + "/Layouts/Test.xml", ListLayout));
    }

    TemporaryFolder package;
};

// ListPackage is named before the engine so that its folder is filled when the engine opens it.
struct RecyclingList : testing::Test, ListPackage, HeadlessEngine {
    using HeadlessEngine::Run;

    RecyclingList() : HeadlessEngine(package.Path()) {}

    void Wheel(float notches)
    {
        // The event is placed in the middle of the canvas, over the list.
        platform.input.Push({InputEvent::Kind::Wheel, ui::Canvas::Current().ToPixels(Vec2(0)), notches});
        Run(2);
    }

    // How far down the whole list the top of the view is, judged by where a row stands on the screen.
    float Scrolled(int number) const
    {
        const auto* row = static_cast<Row*>(list.GetItem(number));
        EXPECT_TRUE(row && row->shown == number) << number;
        // Centre of the top line: 150 - 50 = 100. With 30 scrolled, row 0 stands at 130, and 130 -
        // 100 + 0 gives 30 again.
        const float top = view->GetSize().y / 2 - LineHeight / 2;
        const int line = number / PerLine;
        return row ? row->GetNode().Get<ui::Widget>()->GetCanvasPosition().y - top + LineHeight * line : -1;
    }

    Handle<ui::ScrollView> view = ui::Layout::Load("Test", Root()).Get<ui::ScrollView>("List");
    DynamicScroll& list = DynamicScroll::Make<Row>(view->GetNode());
};

TEST_F(RecyclingList, RowsNeverJumpWhileTheyAreRecycledEvenInAPause)
{
    // Recycling must not depend on game time, which stands still here.
    Time().SetScale(0);
    list.Fill(99);
    float scrolled = 0;
    // The drag of 1,000 passes more than the whole pool of 500 at once, and the last two go back
    // up.
    for (const float distance : {30.0f, 90.0f, 250.0f, 1000.0f, -40.0f, -700.0f}) {
        view->Drag({0, distance});
        scrolled += distance;
        // Brings positions up to date without running a frame.
        view->Arrange();
        const int firstInView = static_cast<int>(scrolled / LineHeight) * PerLine;
        EXPECT_NEAR(Scrolled(firstInView), scrolled, 0.01f);
        // Seven further is the right-hand row three lines down, the line that is partly in view at
        // the lower edge.
        EXPECT_NEAR(Scrolled(firstInView + 7), scrolled, 0.01f);
    }
}

TEST_F(RecyclingList, TheWheelReachesBothEndsAndARedrawKeepsThePlace)
{
    list.Fill(99);
    Wheel(-1000);
    // 99 entries fill 50 lines, 5,000 high; less the view's 300 that leaves 4,700.
    EXPECT_NEAR(Scrolled(98), 4700, 1);
    EXPECT_EQ(list.GetItem(99), nullptr);

    list.SetList();
    EXPECT_NEAR(Scrolled(98), 4700, 1);
    Wheel(1000);
    EXPECT_NEAR(Scrolled(0), 0, 1);
}

TEST_F(RecyclingList, AListThatShrinksUnderThePlayerShowsWhatIsLeft)
{
    list.Fill(99);
    Wheel(-1000);
    list.SetCnt(3);
    list.SetList();
    Run(2);
    view->Arrange();
    // Three entries take two lines and fit the view, so the old place at the far end must give way
    // to the top.
    EXPECT_NEAR(Scrolled(2), 0, 1);
    EXPECT_EQ(list.GetItem(3), nullptr);
}

TEST_F(RecyclingList, AnEndlessListGoesOnWithItsLastRowsAboveItsFirst)
{
    list.Fill(12);
    list.SetLoop(true);
    list.SetList();
    list.SpringPrev();
    Run(2);
    view->Arrange();
    // Row 0 is one line below the top, and row 11 of the sixth line, the last, stands in the top
    // line.
    EXPECT_NEAR(Scrolled(0), -LineHeight, 1);
    EXPECT_NEAR(Scrolled(11), 5 * LineHeight, 1);
}

TEST_F(RecyclingList, AnEndlessListShorterThanItsPoolRepeatsItsRows)
{
    list.Fill(4);
    list.SetLoop(true);
    list.SetList();
    list.SpringPrev();
    Run(2);
    // An entry now stands in several rows at once, so the pool is read in order instead of asking
    // for an entry by number. Rows switched off would read -1.
    std::vector<int> shown;
    for (const auto& row : view->GetNode().GetInChildren<ui::Grid>()->GetNode().Children())
        shown.push_back(row->IsActive() ? row->Get<Row>()->shown : -1);
    EXPECT_EQ(shown, (std::vector{2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
}

}  // namespace
}  // namespace game
