/*
 * Queues each answer as a closure and runs it in a later Deliver, so a caller is never called back
 * from inside its own request. The closures that capture `this` need the service to be alive when
 * they run, which holds as the queue is part of it.
 */
#include "engine/device/Services.h"

#include <utility>

namespace engine {

void Service::Deliver()
{
    // The queue is emptied before the first answer runs, so an answer may ask again: the new one
    // waits for the next Deliver.
    for (const auto& answer : std::exchange(m_Answers, {}))
        answer();
}

void GamesService::Authenticate(SignInAnswer answer)
{
    Answer([this, answer = std::move(answer)] { answer(m_LocalUserId); });
}

void SocialService::LogIn(const std::vector<std::string>& /*readPermissions*/, SignInAnswer answer)
{
    Answer([this, answer = std::move(answer)] { answer(m_LocalUserId); });
}

void SocialService::FetchDeferredAppLink(std::function<void(const std::string&)> answer)
{
    Answer([answer = std::move(answer)] { answer(""); });
}

void VideoService::Finish(const std::string& placementId, bool watchedToEnd)
{
    // The callback is read again at delivery, so a later Initialise also redirects results that
    // already wait.
    if (m_Finished)
        Answer([this, placementId, watchedToEnd] { m_Finished(placementId, watchedToEnd); });
}

Services::Services(const std::string& deviceIdentifier)
    : games(std::make_unique<GamesService>("games-" + deviceIdentifier)),
      social(std::make_unique<SocialService>("social-" + deviceIdentifier)),
      video(std::make_unique<VideoService>()),
      analytics(std::make_unique<AnalyticsService>())
{}

void Services::Deliver()
{
    games->Deliver();
    social->Deliver();
    video->Deliver();
    analytics->Deliver();
}

}  // namespace engine
