/*
 * Drives the logged-in game through its shared popups: the one-button message, the two-button
 * question, the reward display, the fade and the tooltip. Popups are opened by direct calls to
 * their managers, then tapped, timed and read through the driver's text commands. The callbacks
 * write to a log, whose order shows which of them ran and when.
 */
#include "engine/ui/Widgets.h"
#include "game/core/FadeMgr.h"
#include "game/core/ItemId.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/ToolTipMgr.h"
#include "game/tables/items/ItemTable.h"
#include "playtest/Driver.h"
#include "playtest/Finger.h"
#include "text/common.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// Both bases have a member called Run, so the using declaration is needed to make the plain name
// mean the driver's.
struct CorePopups : testing::Test, playtest::Driver {
    using Driver::Run;

    CorePopups() { Run("login"); }

    // The text is copied into the callback, which may run long after this call. It also holds the
    // fixture, so it must not outlive the test.
    Callback Note(const std::string& text)
    {
        return [this, text] { log.push_back(text); };
    }

    void ShowReward(const Reward& reward, int seconds = 0)
    {
        OneButtonMgr::Instance()->Show(Note("reward"), Text::Ok, Text::Notice, Text::RewardReceived, reward, seconds);
    }

    std::vector<std::string> log;
};

TEST_F(CorePopups, TheBackKeyClosesOnlyTheTopOneAndThenOffersToQuit)
{
    AskToConfirm("Sure?", Note("confirmed"), Note("cancelled"));
    ShowMessage("On top", Note("closed"));
    Run("wait 0.5\n tidy\n expect /popups [\"Confirm\",\"Message\"]");
    // The question lies under the message, so a tap on its button has to be refused.
    EXPECT_FALSE(Execute("tap Confirm/Popup/Window/Ok").ok);

    // Back closes the message as its button would, and answers the question with Cancel.
    Run("back\n expect /popups [\"Confirm\"]\n back\n expect /popups []");
    EXPECT_THAT(log, ElementsAre("closed", "cancelled"));

    // With no popup left, back asks whether to quit, and only Ok there sets /quit.
    Run("back\n tap Quit/Popup/Window/Cancel\n expect /quit false");
    Run("back\n tap Quit/Popup/Window/Ok\n expect /quit true");
}

TEST_F(CorePopups, ACallbackRunsAtMostOnce)
{
    // This message is replaced before it is answered, so its callback is dropped and never logged.
    ShowMessage("Replaced", Note("replaced"));
    // The callback opens the same popup again while it is closing. The new text and callback must
    // survive that close.
    ShowMessage("First", [this] { ShowMessage("Second", Note("second")); });
    Run("tap Message/Popup/Window/Ok\n reads Plain/Info Second\n tap Message/Popup/Window/Ok");
    AskToConfirm("Sure?", Note("confirmed"), Note("cancelled"));
    Run("tap Confirm/Popup/Window/Ok");

    // Both popups have been answered already; closing them once more must not run a callback
    // again.
    OneButtonMgr::Instance()->Click_Close();
    TwoButtonMgr::Instance()->Click_Close();
    EXPECT_THAT(log, ElementsAre("second", "confirmed"));
}

TEST_F(CorePopups, ACountdownRunsWhilePausedAndIsStoppedByAPlainMessage)
{
    Time().SetScale(0);
    ShowReward({RewardType::Item, ItemId::Gold, 200'000}, 3);
    // After 2.5 of 3 s the half second left is shown as 1, rounded up. At 3.1 s the popup has
    // closed itself and run its callback, although game time stands still.
    Run("reads Prize/Amount 200A\n wait 2.5\n reads Message/Popup/Window/Ok Closes in 1s\n wait 0.6\n expect /popups "
        "[]");
    EXPECT_THAT(log, ElementsAre("reward"));

    ShowReward({RewardType::Hero, 3, 1}, 1);
    // The plain message takes over the popup while a one-second countdown runs. Were the countdown
    // left on, the message would be gone after the wait of 3 s.
    ShowMessage("Read me");
    Run("wait 3\n reads Plain/Info Read me\n reads Message/Popup/Window/Ok OK\n tidy");
}

TEST_F(CorePopups, NoRewardAndAKindWithNoPictureShowAnEmptyOne)
{
    for (const RewardType type : {RewardType::None, RewardType::Gacha}) {
        // A reward with a picture goes first, so that anything left of it would show under the
        // second.
        ShowReward({RewardType::Item, ItemId::Gold, 200'000});
        ShowReward({type, 1, 7});
        EXPECT_TRUE(Execute("until Prize/Info 1").ok);
        EXPECT_FALSE(Execute("reads Prize/Amount 200A").ok) << "the last reward's picture stayed";
        EXPECT_FALSE(Execute("reads Prize/Amount 7").ok);
    }
}

TEST_F(CorePopups, ClearingTheStackCancelsFromTheTopDown)
{
    ShowMessage("Below", Note("message"));
    AskToConfirm("Above", Note("confirmed"), Note("cancelled"));
    PopupMgr::Instance()->ClearPopup();
    // The question was opened last and is cancelled first, without being confirmed.
    EXPECT_THAT(log, ElementsAre("cancelled", "message"));
    Run("gone Message 0\n gone Confirm 0");
}

// Dropped from the stack unclosed, it would stay on the screen where neither the stack nor the back key finds it.
TEST_F(CorePopups, ClearingTheStackAlsoClosesWhatAPopupOpensAsItCloses)
{
    // The question appears while the stack is being cleared, so clearing has to go on until
    // nothing is left.
    ShowMessage("Below", [this] { AskToConfirm("Opened on the way", Note("confirmed"), Note("cancelled")); });
    PopupMgr::Instance()->ClearPopup();
    EXPECT_THAT(log, ElementsAre("cancelled"));
    Run("gone Message 0\n gone Confirm 0\n expect /popups []");
}

TEST_F(CorePopups, AFadeEitherWayRunsInGameTimeAndOnlyItsLastCallback)
{
    using Fade = void (FadeMgr::*)(float, Callback);
    // Both directions have the same signature and must behave alike. The second call replaces the
    // first, so "replaced" never reaches the log.
    for (const Fade fade : {&FadeMgr::FaceShow, &FadeMgr::FaceHide}) {
        log.clear();
        (FadeMgr::Instance()->*fade)(1, Note("replaced"));
        (FadeMgr::Instance()->*fade)(1, Note("done"));
        // Two seconds at scale 0 must not advance a fade of one second.
        Time().SetScale(0);
        Run("wait 2");
        EXPECT_THAT(log, ElementsAre());
        Time().SetScale(1);
        Run("wait 1.1");
        EXPECT_THAT(log, ElementsAre("done"));
    }
}

TEST_F(CorePopups, ARewardAmountIsRoundedOnlyUnderAMessageRow)
{
    constexpr int Boost = 1;  // double speed
    // Gold is shortened, with A for thousands, while diamonds are written out. 3661 s is 1h 1m 1s,
    // and the seconds are dropped as a third unit.
    const struct {
        Reward reward;
        bool messageRow;
        std::string amount;
    } cases[] = {
        {{RewardType::Item, ItemId::Gold, 200'000}, true, "200A"},
        {{RewardType::Item, ItemId::Diamond, 200'000}, true, "200000"},
        {{RewardType::Item, ItemId::Diamond, 2.5}, true, "3"},  // halves away from zero
        {{RewardType::Item, ItemId::Diamond, 2.5}, false, "2.5"},
        {{RewardType::BattleSpeed, Boost, 3661}, true, "1h 1m "},  // at most two units
    };
    for (const auto& each : cases) {
        if (each.messageRow)
            ShowReward(each.reward);
        else
            OneButtonMgr::Instance()->Show(nullptr, Text::Ok, Text::Notice, "Ready-made", each.reward);
        EXPECT_EQ(playtest::Finger::Look("Prize/Amount").text, each.amount) << each.reward.count;
    }
}

TEST_F(CorePopups, ATooltipOpensTowardsTheMiddleAndNamesTheKind)
{
    const int shard = Tables().GetItemCnt() - 1;
    ASSERT_EQ(Tables().GetItemType(shard), ItemType::Piece);
    // The window lies 150 from the touch on each axis, towards the middle: -1 gives 149 and 300
    // gives 150. A touch at 0 counts as the positive side and gives -150.
    const struct {
        Reward reward;
        Vec2 touch, window;
        std::string kind;
    } cases[] = {
        {{RewardType::Item, shard, 1}, {0, 0}, {-150, -150}, "Hero shard"},
        {{RewardType::Item, ItemId::Scroll, 1}, {-1, 200}, {149, 50}, "Item"},
        {{RewardType::Artifact, 0, 1}, {300, -0.5f}, {150, 149.5f}, "Artifact"},
        {{RewardType::RewardBox, 0, 1}, {-300, -200}, {-150, -50}, "Chest"},
    };
    for (const auto& each : cases) {
        ToolTipMgr::Instance()->Show(each.touch, each.reward.type, each.reward.id);
        EXPECT_EQ(playtest::Finger::Look("ToolTip/Window/Kind").text, each.kind);
        EXPECT_EQ(playtest::Finger::Look("ToolTip/Window").widget->GetPosition(), each.window) << each.kind;
        ToolTipMgr::Instance()->Click_Close();
    }
}

}  // namespace
}  // namespace game
