#include "engine/ui/Canvas.h"
#include "game/core/ItemId.h"
#include "game/core/PopupMgr.h"
#include "game/tutorial/Lessons.h"
#include "playtest/GameState.h"

#include <gtest/gtest.h>

namespace game::test {

namespace {

using playtest::Driver;
using playtest::Finger;

void ExpectInsideScreen()
{
    const ui::Rect screen = ui::Canvas::Current().GetScreen();
    for (const char* piece : {"Tutorial/Dialogue", "Tutorial/Bubble", "Tutorial/Hint"}) {
        for (const ui::Sighting& seen : ui::FindWidgets(piece)) {
            const ui::Rect whole = seen.widget->GetCanvasTransform().Bounds(seen.widget->GetRect());
            EXPECT_EQ(whole.Intersect(screen), whole) << piece;
        }
    }
}

// Does all that a restless player might, short of what the step asks for. The back key goes past the overlay:
// over the overlay alone it asks whether to quit, and the player thinks better of it. Over a screen it would
// close that screen, as it does without the overlay.
void Fidget(Driver& driver, const Step& step)
{
    if (step.await == Step::Await::Gift)
        return;
    if (PopupMgr::Instance()->PopupCnt() == 0)
        driver.Run("back\nexpect /popups [\"Quit\"]\nback\nexpect /popups []");
    if (!step.PointsAtControl())
        return;
    const ui::Rect lit = Finger::Look("Tutorial/Ring").rect;
    for (const Vec2 point : {Vec2(600, 325), Vec2(590, -300), Vec2(-560, 250), Vec2(440, 280), Vec2(0, 0)}) {
        if (!lit.Shrunk(-10).Contains(point))
            driver.GetFinger().TapAt(point);
    }
}

class WholeTutorial : public testing::TestWithParam<const char*> {};

// No step may be passed over: a script that is cut short would be listed as finished too.
TEST_P(WholeTutorial, ShowsEveryStepAndIsListedByTheServer)
{
    Driver driver;
    driver.Run(fmt::format("language {}", GetParam()));
    for (size_t number = 0; number < ScriptKeys.size(); ++number) {
        const auto script = static_cast<Script>(number);
        const ScriptPlan& plan = PlanOf(script);
        driver.Run(WayTo(script));
        for (int count = 0; count < plan.Length(); ++count) {
            SCOPED_TRACE(FollowTo(script, count));
            const Step& step = plan.StepAt(count).first;
            if (!LastsUntilTapped(step))
                continue;
            driver.Run(FollowTo(script, count) + "\nwait 0.5");
            ASSERT_TRUE(step.control.empty() || Finger::Sees("Tutorial/Ring"));
            driver.Run("tidy");
            ExpectInsideScreen();
            Fidget(driver, step);
            ASSERT_EQ(Player().GetTuto(KeyOf(script)), count + 1);
        }
        const double lastStepShown = Time().RealNow();
        driver.Run(Follow(script));
        EXPECT_LT(Time().RealNow() - lastStepShown, 1) << KeyOf(script) << " was cut short";
    }

    driver.Run("gone Tutorial/Dimmer 0\nexpect /timeScale > 0\naway 10\nlogin tutorial");
    for (const std::string_view key : ScriptKeys)
        EXPECT_TRUE(Player().CheckTuto(key)) << key;
    EXPECT_EQ(playtest::RunningTutorial(), "");
}

TEST(Tutorial, TheFirstChainLevelsThePartyAndPaysWhatItShows)
{
    Driver driver;
    Reach(driver, Script::Party);
    EXPECT_EQ(Player().GetFairyLv(), 20);
    driver.Run("tutorial Party 11\nreads Prize/Info these 5\ntutorial LvUp\nexpect /timeScale 2");
    EXPECT_EQ(Player().GetResource(ItemId::Offering), 5);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(Player().GetHeroLv(Player().GetHeroSlot(slot)), 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeTutorial, testing::Values("English", "Chinese"));

}  // namespace

}  // namespace game::test
