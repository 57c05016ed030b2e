#include "engine/ui/Inspector.h"
#include "game/tutorial/Lessons.h"
#include "playtest/GameState.h"

#include <gtest/gtest.h>

namespace game::test {

namespace {

using playtest::Driver;

struct FreeDraw {
    Script script;
    // Played before this script, while no overlay stands in the way.
    Script spoiledBefore;
    // Leaves the card of the same row in the diamond tab without anything to sell.
    std::string_view spoil;
    std::string_view card;
    // What the draw leads on to.
    std::string_view after;
};

std::ostream& operator<<(std::ostream& out, const FreeDraw& draw)
{
    return out << KeyOf(draw.script);
}

// The guide's free draws lie on the cards that the diamond tab used a moment before. What those rows had left
// to sell must not keep the guide from giving its draw.
class FreeDraws : public testing::TestWithParam<FreeDraw> {};

TEST_P(FreeDraws, AreGivenWhateverTheDiamondRowsHaveLeft)
{
    const FreeDraw& draw = GetParam();
    Driver driver;
    for (int number = 0; number <= static_cast<int>(draw.script); ++number) {
        const auto script = static_cast<Script>(number);
        if (script == draw.spoiledBefore)
            driver.Run(fmt::format("wait 1\ntap BottomUI/Menu/Store\n{}\nback\nexpect /popups []", draw.spoil));
        driver.Run(WayTo(script));
        if (script != draw.script)
            driver.Run(Follow(script));
    }
    // Up to the step that lights the buy button, and then as long as a player may ponder it.
    const int buyStep = PlanOf(draw.script).Length() - 1;
    driver.Run(FollowTo(draw.script, buyStep) + "\nwait 4");
    EXPECT_EQ(playtest::RunningTutorial(), KeyOf(draw.script));
    driver.Run(fmt::format("reads {}/Buy Free", draw.card));
    for (const ui::Sighting& restock : ui::FindWidgets(fmt::format("{}/Restock", draw.card)))
        EXPECT_EQ(restock.text, "");

    driver.Run(fmt::format("tap {}/Buy\nuntil Gacha/Ok 60\n{}", draw.card, draw.after));
    EXPECT_TRUE(Player().CheckTuto(KeyOf(draw.script)));
}

constexpr std::string_view WatchEveryVideo = "tap Offers/0/Buy\ntap Message/Popup/Window/Ok\n"
                                             "tap Offers/0/Buy\ntap Message/Popup/Window/Ok\n"
                                             "tap Offers/0/Buy\ntap Message/Popup/Window/Ok\n"
                                             "reads Offers/0/Restock Back in";
constexpr std::string_view ClaimTheDailyPouch = "tap Offers/1/Buy\ntap Message/Popup/Window/Ok\n"
                                                "reads Offers/1/Buy Sold out";

INSTANTIATE_TEST_SUITE_P(Tutorial, FreeDraws,
                         testing::Values(FreeDraw{Script::Gacha, Script::Boss, WatchEveryVideo, "Offers/0",
                                                  "tap Gacha/Ok\ntutorial LvUpB"},
                                         FreeDraw{Script::GachaC, Script::Temple, ClaimTheDailyPouch, "Offers/1",
                                                  "tap Gacha/Ok\nexpect /tutorial \"\""}),
                         [](const auto& draw) { return std::string(KeyOf(draw.param.script)); });

}  // namespace

}  // namespace game::test
