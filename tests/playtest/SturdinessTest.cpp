#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/PlayerJson.h"
#include "playtest/Driver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr std::string_view AdvancedAccount = R"(
    login
    party 0 1 2 3
    give item 0 50000
    give item 2 1e14
    give item 3 100000
    give item 7 5000
    give item 8 30
    give item 13 500
    give artifact 5 6
    give levels 0 80
    give rebirths 6
    level 60
    stage 57)";

struct Sturdiness : testing::TestWithParam<int> {
    // The account as the game holds it, without what a login itself changes or only the server decides.
    static nlohmann::json Account()
    {
        auto account = nlohmann::json::parse(PlayerJson(Player()));
        for (const char* key : {"FirstAccess", "C_Rank", "Week"})
            account.erase(key);
        return account;
    }

    playtest::Driver driver{{.seed = static_cast<std::uint64_t>(GetParam())}};
    playtest::Rig& rig = driver.GetRig();
};

TEST_P(Sturdiness, AMonkeyFindsNoFaultFromTheFirstLaunchOn)
{
    driver.Run("monkey 1000\n expect /missing []");
}

TEST_P(Sturdiness, AfterBrokenTransfersTheGameComesBackAndKeepsAllThatWasAcknowledged)
{
    driver.Run(AdvancedAccount);
    for (const char* trouble :
         {"delay 0.3", "spoil cut 3", "spoil lose-reply 2", "spoil garble 2", "spoil hang 1", "kill"}) {
        SCOPED_TRACE(trouble);
        driver.Run(
            fmt::format("monkey 60\n {}\n monkey 60\n spoil none\n delay 0\n kill\n login\n monkey 60", trouble));
        if (!Player().GetCheckTime())
            driver.Run("kill\n login");
        ASSERT_TRUE(rig.RunUntil([] { return Network().QueuedCount() == 0; }, 60));
        if (!Player().GetCheckTime())
            continue;  // the monkey has just withdrawn the account

        const nlohmann::json before = Account();
        nlohmann::json after;
        rig.Launch();
        Network().loggedIn.connect([&] { after = Account(); });
        driver.Run("login");
        Network().loggedIn.clear();
        EXPECT_EQ(nlohmann::json::diff(before, after).dump(), "[]");
        rig.Launch();
        driver.Run("login");
    }
}

TEST_P(Sturdiness, AClockSetBackOrFarAheadBreaksNothing)
{
    driver.Run(AdvancedAccount);
    constexpr double Year = 365 * 86400.0;
    for (const double jump : {-Year, 80 * Year, -79 * Year})
        driver.Run(fmt::format("clock {}\n monkey 100\n expect /missing []\n kill\n login\n expect /restarts 0", jump));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Sturdiness, testing::Values(1, 2));

}  // namespace
}  // namespace game
