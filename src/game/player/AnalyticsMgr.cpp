/*
 * Starts the analytics service, then lets window focus open and close its sessions. A deferred app
 * link, fetched separately, is passed on as the referral if it holds an address.
 */
#include "game/player/AnalyticsMgr.h"

#include "engine/device/Platform.h"
#include "engine/runtime/WindowEvents.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

AnalyticsService& Analytics()
{
    return *GetPlatform().services.analytics;
}

// A text member of the JSON object that a text holds; empty if there is no such thing.
std::string TextMember(const std::string& text, const char* key)
{
    // With exceptions turned off, broken text parses to a discarded value, in which find meets no
    // member.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

void DeepLinkCallback(const std::string& result)
{
    // The extras are themselves JSON held in a text, hence the two passes; a failure in either
    // ends as an empty address.
    const std::string address = TextMember(TextMember(result, "extras"), "com.facebook.platform.APPLINK_NATIVE_URL");
    if (!address.empty())
        Analytics().SetFacebookReferral(address);
}

void OnApplicationFocus(bool focused)
{
    if (!focused) {
        Analytics().EndSession();
        return;
    }
    Analytics().StartSession();
    Analytics().ResumeLiveOps();
}

}  // namespace

void AnalyticsMgr::Awake()
{
    Analytics().Initialise(GetPlatform().device.Identifier());
    Analytics().InitialiseLiveOps();
    Analytics().RequestPopupResources();
    Analytics().SetNotificationStyle(
        {.smallIcon = "ic_stat_white_icon_g", .largeIcon = "ic_stat_white_icon", .backgroundArgb = "ffffffff"});
    // Connected last, so a change of focus can't reach the service before it is initialised.
    WindowEvents::Current().focusChanged.connect(&OnApplicationFocus);
}

void AnalyticsMgr::FetchDeepLink()
{
    GetPlatform().services.social->FetchDeferredAppLink(DeepLinkCallback);
}

void AnalyticsMgr::ShowNotice()
{
    // The exchange answers with the old flag, so only the first call finds false.
    if (!std::exchange(m_Show, true))
        Analytics().ShowPopup("ft_notice");
}

}  // namespace game
