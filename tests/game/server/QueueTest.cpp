/*
 * Checks the request queue under slow, silent and misbehaving servers, and how it behaves across
 * restarts, pauses and quitting. The tests set the link's latency or alter its replies, change the
 * player state to cause posts, and then count restarts or read what arrived. A request in flight
 * is apart from those still waiting, which newer ones may replace.
 */
#include "engine/ui/Tween.h"
#include "game/core/FadeMgr.h"
#include "game/core/LoadingMgr.h"
#include "game/core/SceneController.h"
#include "game/player/LvUPEffectMgr.h"
#include "game/server/AccountTest.h"

namespace game {

using Queue = AccountTest;

TEST_F(Queue, OnlyTheNewestRequestOfAKeyWaitsAndTheOneInFlightStillArrives)
{
    link.latency = 10;
    const double gold = Player().GetResource(ItemId::Gold);
    Player().UseResource(ItemId::Gold, 1);
    RunFrames(2);
    Player().UseResource(ItemId::Gold, 10);
    Player().UseResource(ItemId::Gold, 20);
    EXPECT_EQ(Network().QueuedCount(), 1);
    // Spending 1 was already under way, so it arrives. The row for 10 gave way to the one for 20,
    // whose previous balance is gold - 11, after both earlier payments.
    EXPECT_EQ(Sent("UpsertResource.php", {"R_Cnt", "R_CntPrev"}), json({{-1, gold}, {-20, gold - 11}}));
}

TEST_F(Queue, GainsMailsAndLogRowsAreNeverReplaced)
{
    for (const int n : {1, 2, 3}) {
        Network().UpdatePlayerBattlePoint(n);
        Network().InsertMail(TextId{}, TextId{}, RewardType::Item, ItemId::Gold, n);
        Network().UpdateResurrectionLog(n, {}, 1);
        Network().UpdatePackageLog(n, "product");
    }
    // Three rounds of four posts all stay in the queue.
    EXPECT_EQ(Network().QueuedCount(), 12);
    EXPECT_EQ(Sent("UpdateTable.php", {"BattlePoint"}), "[[1],[2],[3]]"_json);
}

TEST_F(Queue, ATimeOutLastsTwentyRealSecondsAtAnySpeedAndStandsStillInAPause)
{
    Player().GrantSpeed(3, 3600);
    Sent();
    link.latency = 1'000'000;
    Player().SetQuest(1);
    Run(19);
    Time().SetScale(0);
    Run(30);
    Time().SetScale(3);
    EXPECT_EQ(Restarts(), 0);
    // The request in flight keeps its long latency; only later ones are quick, so that the restart
    // can log in again. The 19 seconds before the pause and these 1.2 make 20.2, just past the
    // limit.
    link.latency = 0;
    Run(1.2);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(Queue, ARestartDropsTheQueueAndItsTimeOut)
{
    link.latency = 1'000'000;
    Player().SetQuest(1);
    RunFrames(2);
    Player().SetTemple(1);
    link.latency = 0;
    // Without a remembered login type the title does not log in by itself. The 30 seconds outlast
    // the time-out, so a second restart would show that it had survived.
    Prefs().SetLoginType("None");
    System().Restart();
    Run(30);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(Sent("UpdateTable.php", {"Temple"}), json::array());
}

TEST_F(Queue, ARestartInTheMiddleOfAChangeOfSceneLeavesTheTitleUncovered)
{
    const auto& curtain = *FadeMgr::Instance()->GetNode().GetInChildren<ui::Tween>();
    LoadingMgr::Instance()->Show();
    FadeMgr::Instance()->FaceShow();
    Run(1);
    ASSERT_FALSE(curtain.IsForward());

    Relogin();
    EXPECT_TRUE(curtain.IsForward());
    EXPECT_FALSE(LoadingMgr::Instance()->IsOpen());
}

// A list that fails at once starts the title over, and the title asks again: not every frame, but once a second.
TEST_F(Queue, AServerListThatFailsAtOnceIsAskedForAgainOnceASecond)
{
    link.serverList = json("not a server list");
    const int before = Restarts();
    System().Restart();
    Run(5);
    // The count includes the restart made by the test. Asking in every frame would go far beyond
    // the upper bound.
    EXPECT_GE(Restarts() - before, 4);
    EXPECT_LE(Restarts() - before, 7);
}

TEST_F(Queue, ALevelThatARestartLosesIsNotCelebrated)
{
    struct Battle : Component, SceneController {
        void Awake() override { Serve(*this, *this); }
        void ApplyData() override { Player().AddEXP(Player().GetNeedExp()); }
    };
    Root().Add<Battle>();
    System().Restart();
    // The level gained in ApplyData shows that the restart did call the controller, so the closed
    // popup below means something.
    ASSERT_EQ(Player().GetLv(), 1);
    EXPECT_FALSE(LvUPEffectMgr::Instance()->IsOpen());
}

TEST_F(Queue, TheCheckOfAReplyDecidesWhetherTheGameGoesOn)
{
    const std::vector<std::pair<json, bool>> cases{
        {R"({"Check": {"Maintenance": 0, "Version": 1, "User": "Welcome"}})"_json, true},
        {R"({"Check": {"Maintenance": "0", "Version": "1"}})"_json, true},
        {R"({"Data": {}})"_json, true},
        {R"({"Check": {"Maintenance": 1, "Version": 1, "User": "Overlap"}})"_json, false},
        {R"({"Check": {"Maintenance": 0, "Version": 1000}})"_json, false},
        {R"({"Check": {"Maintenance": 0, "Version": 1, "User": "Error"}})"_json, false},
        {R"({"Check": {"Maintenance": 0, "Version": 1, "User": "Block"}})"_json, false},
        {R"({"Check": {"Version": 1}})"_json, false},
        {R"("nonsense")"_json, false},
    };
    for (const auto& [reply, goesOn] : cases) {
        const int before = Restarts();
        link.Tamper("UpdateTable.php", [&answer = reply](json& sent) { sent = answer; });
        Player().SetQuest(1);
        // The reply needs a moment to cause its restart; without it, AwaitLogin would find the old
        // login still standing and return at once.
        Run(0.1);
        AwaitLogin();
        EXPECT_EQ(Restarts() - before, goesOn ? 0 : 1) << reply;
        EXPECT_FALSE(Engine::Current().HasQuit());
    }
}

TEST_F(Queue, QuittingSendsWhatIsQueuedFirst)
{
    link.latency = 10;
    Time().SetScale(0);
    Player().SetQuest(1);
    Player().SetTemple(2);
    System().Quit();
    Run(1);
    EXPECT_TRUE(Engine::Current().HasQuit());
    EXPECT_EQ(Sent("UpdateTable.php", {"Temple"}), "[[2]]"_json);
}

TEST_F(Queue, QuittingDoesNotWaitLongForASilentServer)
{
    link.latency = 1'000'000;
    Player().SetQuest(1);
    System().Quit();
    // Five seconds are well under the twenty of the ordinary time-out, so quitting must have a
    // shorter limit.
    Run(5);
    EXPECT_TRUE(Engine::Current().HasQuit());
}

}  // namespace game
