#include "game/core/Guide.h"
#include "game/player/PlayerMgr.h"
#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

// The content's goals, which docs/content.md lists, as `play` finds them.
namespace game {
namespace {

using nlohmann::json;
using namespace testing;

struct WholeGame : Test, playtest::Driver {
    using Driver::Run;

    json Play(const std::string& arguments)
    {
        const Outcome outcome = Execute("play " + arguments);
        if (!outcome.ok)
            throw playtest::Failure(outcome.reply);
        return json::parse(outcome.reply);
    }
};

// The levels of a mode that were won with no more than so many rebirths.
std::vector<int> WonBy(const json& report, const std::string& mode, int rebirths)
{
    std::vector<int> levels;
    for (const json& win : report.at("modes").at(mode).at("won")) {
        if (win["rebirths"] <= rebirths)
            levels.push_back(win["level"]);
    }
    return levels;
}

TEST_F(WholeGame, ANewPlayerSeesEveryTutorialAndModeWithinAnEvening)
{
    constexpr int LatestMinute = 240;
    json report = Play("10");
    EXPECT_TRUE(report["firstBoss"].is_number());
    while (report["rebirths"].size() < 5 && report["now"]["minute"] < LatestMinute)
        report = Play("1");
    report = Play("10");
    SCOPED_TRACE(report.dump());

    const json& rebirths = report["rebirths"];
    ASSERT_EQ(rebirths.size(), 5);
    EXPECT_THAT(rebirths[0]["minute"].get<double>(), AllOf(Ge(15), Le(45)));
    int furthest = 0;
    for (const json& rebirth : rebirths) {
        EXPECT_LE(rebirth["longestHold"]["minutes"], 10);
        EXPECT_GT(rebirth["stage"], std::exchange(furthest, rebirth["stage"]));
    }

    // The first level can be won when a mode opens, and the last cannot: the third dungeon, raid or rival on offer,
    // and the tower from floor 41.
    EXPECT_THAT(WonBy(report, "Dungeon", 2), AllOf(Contains(1), Each(Lt(3))));
    EXPECT_THAT(WonBy(report, "Raid", 3), AllOf(Contains(1), Each(Lt(3))));
    EXPECT_THAT(WonBy(report, "Tower", 4), AllOf(Contains(1), Each(Lt(41))));
    EXPECT_THAT(WonBy(report, "Colosseum", 5), AllOf(Contains(1), Each(Lt(3))));

    // After a new login the account knows only the tutorials that the server was told of.
    Run("drain\n expect /missing []\n expect /restarts 0\n away 1\n until scene:Stage");
    for (const std::string_view key : ScriptKeys)
        EXPECT_TRUE(Player().CheckTuto(key)) << key;
}

TEST_F(WholeGame, APartyThatIsNotLevelledIsSoonStopped)
{
    const json now = Play("30 lazy")["now"];
    EXPECT_THAT(now["stage"].get<int>(), AllOf(Gt(10), Lt(35)));
    EXPECT_GT(now["longestHold"]["minutes"], 10);
}

}  // namespace
}  // namespace game
