/*
 * Replaces the video, social, games and analytics services with scripted ones and checks how the
 * game's managers react to their answers. A test first swaps a service in, then sets its public
 * fields to choose the next answer, and finally acts through a manager, a login button or a window
 * event. Sign-in answers arrive a frame later, so tests look at the waiting popup before and after
 * running one frame.
 */
#include "engine/runtime/WindowEvents.h"
#include "game/player/AnalyticsMgr.h"
#include "game/player/VideoAdMgr.h"
#include "game/server/AccountTest.h"
#include "game/server/SignIn.h"

namespace game {

namespace {

struct OutsideServices : AccountTest {
    void OpenLoginChoice()
    {
        // The remembered sign-in has to go before the restart, or the title could log in with it
        // and never open the choice.
        SignIn::Forget();
        System().Restart();
        RunUntil([] { return LoginMgr::Instance() != nullptr && LoginMgr::Instance()->IsOpen(); });
    }

    // The account that the next login names.
    json NextLogin()
    {
        RunUntil([] { return Player().GetCheckTime(); });
        // Takes the oldest login since the record was last cleared; at() throws if none was sent,
        // which fails the test.
        return Sent("Login.php", {"Type", "ID"}).at(0);
    }
};

struct ScriptedVideos : VideoService {
    bool IsAvailable(const std::string& /*placementId*/) const override { return available; }
    void Play(const std::string& placementId) override
    {
        // A video normally finishes inside this call. With lasts set, its placement is kept
        // instead, and End reports the result later, using the value that watchedToEnd has by
        // then.
        if (lasts)
            playing = placementId;
        else
            Finish(placementId, watchedToEnd);
    }
    void End() { Finish(playing, watchedToEnd); }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }

    bool paused = false;
    bool available = false;
    bool watchedToEnd = false;
    bool lasts = false;  // until End
    std::string playing;
};

struct ScriptedSocial : SocialService {
    ScriptedSocial() : SocialService("someone") {}
    void FetchDeferredAppLink(std::function<void(const std::string&)> answer) override { answer(link); }
    void LogIn(const std::vector<std::string>& /*readPermissions*/, SignInAnswer answer) override
    {
        // The user is copied when the attempt starts, so a test that changes it afterwards affects
        // the next attempt and not the answer already on its way.
        Answer([answer, userId = user] { answer(userId); });
    }

    std::string link;
    std::optional<std::string> user;
};

struct ScriptedGames : GamesService {
    ScriptedGames() : GamesService("someone") {}
    void Authenticate(SignInAnswer answer) override
    {
        Answer([answer, userId = user] { answer(userId); });
    }

    std::optional<std::string> user;
};

// All calls go into one list, so that a test can compare their order across methods as well as
// their number.
struct RecordedAnalytics : AnalyticsService {
    void SetFacebookReferral(const std::string& url) override { calls.push_back(url); }
    void ShowPopup(const std::string& spaceKey) override { calls.push_back(spaceKey); }
    void StartSession() override { calls.emplace_back("start"); }
    void EndSession() override { calls.emplace_back("end"); }
    void ResumeLiveOps() override { calls.emplace_back("resume"); }

    std::vector<std::string> calls;
};

template <class StandIn>
StandIn& Replace(auto& service)
{
    // The assignment destroys the service held before, so references to that one must not be used
    // again. The returned reference is good for as long as the new service stays in its slot.
    service = std::make_unique<StandIn>();
    return static_cast<StandIn&>(*service);
}

}  // namespace

TEST_F(OutsideServices, AVideoPaysUnlessItIsSkipped)
{
    auto& videos = Replace<ScriptedVideos>(platform.services.video);
    VideoAdMgr::Instance()->SetVideoAd();
    int paid = 0;
    // The total carries over from case to case. With no video available the reward is paid anyway,
    // making 1; a skipped video leaves it at 1; one watched to the end makes it 2.
    for (const auto& [available, watched, total] : {std::tuple{false, false, 1}, {true, false, 1}, {true, true, 2}}) {
        videos.available = available;
        videos.watchedToEnd = watched;
        VideoAdMgr::Instance()->ShowAD([&] { ++paid; });
        EXPECT_EQ(IsWaiting(), available);
        RunFrames(1);
        EXPECT_FALSE(IsWaiting());
        EXPECT_EQ(paid, total);
        EXPECT_EQ(Player().GetAchievementValue(AchievementCategory::Daily, AchievementType::VideosWatched), total);
    }
}

// The reward would go to a player state that the next login empties, and its posts would never be sent.
TEST_F(OutsideServices, AVideoThatOutlastsARestartPaysNothing)
{
    auto& videos = Replace<ScriptedVideos>(platform.services.video);
    VideoAdMgr::Instance()->SetVideoAd();
    videos.available = videos.watchedToEnd = videos.lasts = true;
    int paid = 0;
    VideoAdMgr::Instance()->ShowAD([&] { ++paid; });
    System().Restart();
    videos.End();
    RunFrames(1);
    // The next login must not have filled the player state yet, or the daily counter below would
    // say nothing about the late video.
    ASSERT_FALSE(Player().GetCheckTime());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Player().GetAchievementValue(AchievementCategory::Daily, AchievementType::VideosWatched), 0);
}

TEST_F(OutsideServices, AnalyticsHearsOfAWellFormedLinkAndIsAskedForItsNoticeOnce)
{
    auto& analytics = Replace<RecordedAnalytics>(platform.services.analytics);
    auto& social = Replace<ScriptedSocial>(platform.services.social);
    // The extras must be a string that itself holds JSON, with the link inside, so only the last
    // result counts. The notice is asked for in the first round, which is why it comes before the
    // link, and the four later rounds do not repeat it.
    for (const char* result : {"", "[]", R"({"extras": 3})", R"({"extras": "{}"})",
                               R"({"extras": "{\"com.facebook.platform.APPLINK_NATIVE_URL\": \"game://start\"}"})"}) {
        social.link = result;
        AnalyticsMgr::FetchDeepLink();
        AnalyticsMgr::Instance()->ShowNotice();
    }
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"ft_notice", "game://start"}));
}

TEST_F(OutsideServices, TheyFollowTheWindow)
{
    const auto& analytics = Replace<RecordedAnalytics>(platform.services.analytics);
    const auto& videos = Replace<ScriptedVideos>(platform.services.video);
    // Leaving and returning each raise two window signals, yet the session ends once and starts
    // once.
    for (const bool away : {true, false}) {
        WindowEvents::Current().focusChanged.emit(!away);
        WindowEvents::Current().minimisedChanged.emit(away);
        EXPECT_EQ(videos.paused, away);
    }
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"end", "start", "resume"}));
}

TEST_F(OutsideServices, ARefusedSignInLeavesTheChoiceOpenForAnotherTry)
{
    auto& games = Replace<ScriptedGames>(platform.services.games);
    auto& social = Replace<ScriptedSocial>(platform.services.social);
    // The pointer lets the loop change the user of whichever service the button belongs to. It
    // starts without a value, which is the refusal.
    for (const auto& [button, user, type] :
         {std::tuple{"Click_GameCenter", &games.user, "GPGS"}, {"Click_Facebook", &social.user, "Facebook"}}) {
        OpenLoginChoice();
        LoginMgr::Instance()->RunHandler(button);
        EXPECT_TRUE(IsWaiting());
        RunFrames(1);
        EXPECT_FALSE(IsWaiting());
        EXPECT_TRUE(LoginMgr::Instance()->IsOpen());
        EXPECT_EQ(Prefs().GetLoginType(), PrefsMgr::None);

        *user = "ada";
        LoginMgr::Instance()->RunHandler(button);
        EXPECT_EQ(NextLogin(), json::array({type, "ada"}));
    }
}

TEST_F(OutsideServices, TheDevelopmentEnvironmentAsksNoneOfThem)
{
    auto& settings = engine.Shared<Settings>();
    ASSERT_FALSE(settings.development);
    settings.development = true;
    settings.googleId = "developer";
    settings.facebookId.clear();

    // A video is on offer, so the reward paid at once and the counter left at 0 show that the
    // service was not asked.
    Replace<ScriptedVideos>(platform.services.video).available = true;
    int paid = 0;
    VideoAdMgr::Instance()->ShowAD([&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Player().GetAchievementValue(AchievementCategory::Daily, AchievementType::VideosWatched), 0);

    OpenLoginChoice();
    LoginMgr::Instance()->RunHandler("Click_Facebook");
    RunFrames(1);
    EXPECT_TRUE(LoginMgr::Instance()->IsOpen());
    LoginMgr::Instance()->RunHandler("Click_GameCenter");
    EXPECT_EQ(NextLogin(), json::array({"GPGS", "developer"}));
}

}  // namespace game
