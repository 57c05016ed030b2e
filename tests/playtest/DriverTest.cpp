/*
 * Checks the driver on which the playtests rest: a command it cannot carry out is reported and not
 * fatal, a seed fixes the whole run, and a data folder carries an account from one driver to the
 * next.
 */
#include "playtest/Driver.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

TEST(Driver, RefusesWhatItCannotDoAndGoesOn)
{
    Driver driver;
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "tap Nothing", "until scene:Nowhere 1",
          "expect /nothing 1", "expect /scene \"Nowhere\"", "expect /scene {", "give item 2 1"}) {
        const Driver::Outcome outcome = driver.Execute(line);
        EXPECT_FALSE(outcome.ok) << line;
        EXPECT_THAT(outcome.reply, testing::HasSubstr("\"error\""));
    }
    EXPECT_EQ(driver.Execute("  # a comment").reply, "");
    // The title is still showing, so none of the refused lines has moved the game on.
    EXPECT_TRUE(driver.Execute("expect /scene \"Title\"  # and another").ok);
}

TEST(Driver, OneSeedGivesOneResultWhetherOrNotFramesAreDrawn)
{
    const auto play = [](std::uint64_t seed, bool draw) {
        Driver driver({.seed = seed});
        driver.Run("login\n wait 20");
        // Drawing in the middle of the run must leave the later play unchanged.
        if (draw)
            driver.GetRig().Capture(engine::GetPlatform().input.ScreenSize());
        driver.Run("monkey 200");
        return driver.Execute("state").reply;
    };
    const std::string first = play(7, false);
    EXPECT_EQ(play(7, true), first);
    EXPECT_NE(play(8, false), first);
}

TEST(Driver, ADataFolderKeepsTheAccountBetweenRuns)
{
    const engine::TemporaryFolder folder;
    // This driver is a temporary and is gone at the end of the statement, before the next one
    // opens the same folder. The second run gives no login command and must reach the stage with
    // the stored account.
    Driver({.dataFolder = folder.Path()}).Run("login\n give item 3 77");
    Driver({.dataFolder = folder.Path()}).Run("until scene:Stage\n expect /player/Resource/3/R_Cnt 77");
}

}  // namespace
}  // namespace playtest
