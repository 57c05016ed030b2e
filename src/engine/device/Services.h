#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The outside services that a phone offers. Each class is also its own local stand-in, which sends
// nothing anywhere; a test or a real service overrides what it needs.
namespace engine {

// A service answers on the main loop, and never before the call that asked has returned.
class Service {
public:
    virtual ~Service() = default;

    // Hands over the answers that are ready; the engine calls it once a frame.
    void Deliver();

protected:
    void Answer(std::function<void()> answer) { m_Answers.push_back(std::move(answer)); }

private:
    std::vector<std::function<void()>> m_Answers;
};

// Gets the user's id, or none if the sign-in failed or was cancelled.
using SignInAnswer = std::function<void(const std::optional<std::string>& userId)>;

class GamesService : public Service {
public:
    explicit GamesService(std::string localUserId) : m_LocalUserId(std::move(localUserId)) {}

    virtual void Activate() {}
    virtual void Authenticate(SignInAnswer answer);

private:
    std::string m_LocalUserId;
};

class SocialService : public Service {
public:
    explicit SocialService(std::string localUserId) : m_LocalUserId(std::move(localUserId)) {}

    virtual void Initialise(std::function<void()> ready) { Answer(std::move(ready)); }
    virtual void LogIn(const std::vector<std::string>& readPermissions, SignInAnswer answer);

    // Answers with the raw text of the link that led to the installation, which is empty if none did.
    virtual void FetchDeferredAppLink(std::function<void(const std::string& rawResult)> answer);

private:
    std::string m_LocalUserId;
};

class VideoService : public Service {
public:
    using Finished = std::function<void(const std::string& placementId, bool watchedToEnd)>;

    virtual void Initialise(const std::string& /*appId*/, Finished finished) { m_Finished = std::move(finished); }
    virtual bool IsAvailable(const std::string& /*placementId*/) const { return false; }
    virtual void Play(const std::string& placementId) { Finish(placementId, false); }
    virtual void Pause() {}
    virtual void Resume() {}

protected:
    void Finish(const std::string& placementId, bool watchedToEnd);

private:
    Finished m_Finished;
};

class AnalyticsService : public Service {
public:
    struct NotificationStyle {
        std::string smallIcon;
        std::string largeIcon;
        std::string backgroundArgb;
    };

    virtual void Initialise(const std::string& /*userId*/) {}
    virtual void StartSession() {}
    virtual void EndSession() {}
    virtual void SetFacebookReferral(const std::string& /*url*/) {}

    virtual void InitialiseLiveOps() {}
    virtual void ResumeLiveOps() {}
    virtual void RequestPopupResources() {}
    virtual void SetNotificationStyle(const NotificationStyle& /*style*/) {}
    virtual void ShowPopup(const std::string& /*spaceKey*/) {}
};

struct Services {
    // The stand-ins, whose user ids follow from the device's identifier.
    explicit Services(const std::string& deviceIdentifier);

    void Deliver();

    std::unique_ptr<GamesService> games;
    std::unique_ptr<SocialService> social;
    std::unique_ptr<VideoService> video;
    std::unique_ptr<AnalyticsService> analytics;
};

}  // namespace engine
