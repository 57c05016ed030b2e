#include "engine/base/TemporaryFolder.h"
#include "engine/runtime/SceneManager.h"
#include "game/core/PrefsMgr.h"
#include "game/core/SceneName.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/PlayerJson.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/ServerProgram.h"
#include "playtest/TitleWalk.h"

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

// The account as the game holds it, without what a login itself changes or only the server decides. A
// tutorial under way is left out too: the server hears of it only once it reports, and until then a restart
// starts it over.
nlohmann::json Account(std::string_view tutorial)
{
    auto account = nlohmann::json::parse(PlayerJson(Player()));
    for (const char* key : {"FirstAccess", "C_Rank", "Week"})
        account.erase(key);
    nlohmann::json& tutorials = account["Tuto"];
    std::erase(tutorials.get_ref<nlohmann::json::array_t&>(), nlohmann::json{{"TutoName", tutorial}});
    return account;
}

// A login collects the fairies whose goals the account has reached since the last stage or battle won, and
// so this does too, before the account is compared with what a login brings.
void CollectEarnedFairies(playtest::Rig& rig)
{
    Player().AutoCollectFairy();
    EXPECT_TRUE(rig.RunUntil([] { return Network().QueuedCount() == 0; }, 60));
}

bool OnTheTitle()
{
    return engine::Scenes().ActiveName() == SceneName::Title;
}

// Once every change has been answered, a fresh launch logs in to the account just as the game held it. Tells
// whether it could look: not when the monkey has just withdrawn the account.
bool ExpectTheServerToKeepAll(playtest::Driver& driver)
{
    playtest::Rig& rig = driver.GetRig();
    if (!Player().GetCheckTime())
        driver.Run("kill\n login");
    else if (OnTheTitle())
        driver.Run("login");  // a channel may be under choice, which only its confirmation posts
    EXPECT_TRUE(rig.RunUntil([] { return Network().QueuedCount() == 0; }, 60));
    if (!Player().GetCheckTime())
        return false;

    CollectEarnedFairies(rig);
    const std::string tutorial(playtest::RunningTutorial());
    const nlohmann::json before = Account(tutorial);
    nlohmann::json after;
    rig.Launch();
    Network().loggedIn.connect([&] { after = Account(tutorial); });
    driver.Run("login");
    Network().loggedIn.clear();
    EXPECT_EQ(nlohmann::json::diff(before, after).dump(), "[]");
    rig.Launch();
    driver.Run("login");
    return true;
}

struct Sturdiness : testing::TestWithParam<int> {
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
        ExpectTheServerToKeepAll(driver);
    }
}

TEST_P(Sturdiness, AClockSetBackOrFarAheadBreaksNothing)
{
    driver.Run(AdvancedAccount);
    constexpr double Year = 365 * 86400.0;
    for (const double jump : {-Year, 80 * Year, -79 * Year})
        driver.Run(fmt::format("clock {}\n monkey 100\n expect /missing []\n kill\n login\n expect /restarts 0", jump));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Sturdiness, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& seed) { return "Seed" + std::to_string(seed.param); });

// The real server program under the game, killed without warning at random and started again on the same
// database. A kill may come just after any answer, with more requests waiting, or while all has been answered.
class CrashingServer : public testing::TestWithParam<int> {
protected:
    static constexpr int CrashOneAnswerIn = 25;
    static constexpr int MostFailuresWhileDown = 6;
    static constexpr double ComebackSeconds = 60;
    static constexpr double WaitForTheServerSeconds = 5;
    static constexpr int PlayDeeds = 80;
    static constexpr int DeedsWhileDown = 20;

    CrashingServer()
    {
        rig.GetNetwork().Watch([this](const std::string&, const engine::HttpForm*, const engine::HttpTransfer& answer) {
            if (!m_CrashAtRandom)
                return;
            if (!server.IsRunning()) {
                if (--m_FailuresLeft <= 0)
                    server.Start();
            } else if (answer.error.empty() && m_Chance.Range(0, CrashOneAnswerIn) == 0) {
                server.Kill();
                m_FailuresLeft = m_Chance.Range(1, MostFailuresWhileDown + 1);
            }
        });
    }

    void TearDown() override { EXPECT_EQ(server.Log(), ""); }

    // The monkey plays while the server dies after some answers, each time to start again a few failed
    // transfers later.
    void PlayThroughCrashes(int deeds)
    {
        m_CrashAtRandom = true;
        driver.Run(fmt::format("monkey {}", deeds));
        m_CrashAtRandom = false;
        if (!server.IsRunning())
            server.Start();
    }

    // Kills the server while every change has been answered, and starts it only after the monkey has tried
    // to go on. A game that noticed must then come back by itself, to the account as it was at the kill.
    void CrashWhileAllIsAnswered(int deeds)
    {
        CollectEarnedFairies(rig);
        const std::string tutorial(playtest::RunningTutorial());
        const nlohmann::json acknowledged = Account(tutorial);
        const std::string signIn = Prefs().GetLoginType() + Prefs().GetLoginID();
        server.Kill();
        // On the title, which waits for the server with nothing to tap, the monkey would see a stuck screen.
        for (int deed = 0; deed < deeds && !OnTheTitle(); ++deed)
            driver.Run("monkey 1");
        if (!OnTheTitle())
            return server.Start();  // it asked nothing of the server meanwhile, and holds all yet
        rig.Run(WaitForTheServerSeconds);
        server.Start();

        std::optional<nlohmann::json> cameBack;
        Network().loggedIn.connect([&] {
            if (!cameBack)
                cameBack = Account(tutorial);
        });
        const bool loggedIn = rig.RunUntil(
            [&] {
                playtest::AnswerTitle(driver.GetFinger());
                return cameBack.has_value();
            },
            ComebackSeconds);
        Network().loggedIn.clear();
        ASSERT_TRUE(loggedIn) << "the game did not come back";
        if (Prefs().GetLoginType() + Prefs().GetLoginID() == signIn) {
            EXPECT_EQ(nlohmann::json::diff(acknowledged, *cameBack).dump(), "[]");
        }
    }

    void PlayRounds(int rounds)
    {
        driver.Run(AdvancedAccount);
        for (int round = 0; round < rounds && !HasFatalFailure(); ++round) {
            SCOPED_TRACE(round);
            PlayThroughCrashes(PlayDeeds);
            if (ExpectTheServerToKeepAll(driver)) {
                CrashWhileAllIsAnswered(DeedsWhileDown);
                ExpectTheServerToKeepAll(driver);
            }
        }
    }

    engine::TemporaryFolder folder;
    playtest::ServerProgram server{folder.Path() + "/accounts.db"};
    playtest::Driver driver{
        {.seed = static_cast<std::uint64_t>(GetParam()), .serverList = server.Url() + "serverlist"}};
    playtest::Rig& rig = driver.GetRig();

private:
    engine::Random m_Chance{static_cast<std::uint64_t>(GetParam())};
    bool m_CrashAtRandom = false;
    int m_FailuresLeft = 0;
};

TEST_P(CrashingServer, TheGameComesBackAndTheServerKeepsAllThatItAcknowledged)
{
    PlayRounds(3);
}

// For a long run by hand: see docs/playtest.md.
TEST_P(CrashingServer, DISABLED_ThroughAHundredRounds)
{
    PlayRounds(100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrashingServer, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& seed) { return "Seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace game
