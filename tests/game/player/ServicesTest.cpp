#include "game/player/AnalyticsMgr.h"
#include "game/player/VideoAdMgr.h"
#include "game/server/AccountTest.h"

namespace game {

namespace {

using OutsideServices = AccountTest;

struct ScriptedVideos : VideoService {
    bool IsAvailable(const std::string& /*placementId*/) const override { return available; }
    void Play(const std::string& placementId) override { Finish(placementId, watchedToEnd); }

    bool available = false;
    bool watchedToEnd = false;
};

struct ScriptedSocial : SocialService {
    ScriptedSocial() : SocialService("someone") {}
    void FetchDeferredAppLink(std::function<void(const std::string&)> answer) override { answer(link); }

    std::string link;
};

struct RecordedAnalytics : AnalyticsService {
    void SetFacebookReferral(const std::string& url) override { calls.push_back(url); }
    void ShowPopup(const std::string& spaceKey) override { calls.push_back(spaceKey); }

    std::vector<std::string> calls;
};

template <class StandIn>
StandIn& Replace(auto& service)
{
    service = std::make_unique<StandIn>();
    return static_cast<StandIn&>(*service);
}

}  // namespace

TEST_F(OutsideServices, AVideoPaysUnlessItIsSkipped)
{
    auto& videos = Replace<ScriptedVideos>(platform.services.video);
    VideoAdMgr::Instance()->SetVideoAd();
    int paid = 0;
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

TEST_F(OutsideServices, AnalyticsHearsOfAWellFormedLinkAndIsAskedForItsNoticeOnce)
{
    auto& analytics = Replace<RecordedAnalytics>(platform.services.analytics);
    auto& social = Replace<ScriptedSocial>(platform.services.social);
    for (const char* result : {"", "[]", R"({"extras": 3})", R"({"extras": "{}"})",
                               R"({"extras": "{\"com.facebook.platform.APPLINK_NATIVE_URL\": \"game://start\"}"})"}) {
        social.link = result;
        AnalyticsMgr::FetchDeepLink();
        AnalyticsMgr::Instance()->ShowNotice();
    }
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"ft_notice", "game://start"}));
}

}  // namespace game
