/*
 * Hands out a reward for a watched video. ShowAD keeps the callback in a single pending slot and
 * starts the video; the service's finish event then closes the waiting popup and pays through
 * Reward, which also counts the video. SetVideoAd has to run first, as it connects that event.
 */
#include "game/player/VideoAdMgr.h"

#include "engine/device/Platform.h"
#include "engine/runtime/WindowEvents.h"
#include "game/core/ConfigMgr.h"
#include "game/core/Settings.h"
#include "game/core/WaitingMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

namespace {

VideoService& Videos()
{
    return *GetPlatform().services.video;
}

void OnApplicationPause(bool paused)
{
    if (paused)
        Videos().Pause();
    else
        Videos().Resume();
}

}  // namespace

void VideoAdMgr::SetVideoAd()
{
    if (GetSettings().development)
        return;
    Videos().Initialise(Config().GetAppID(), Guarded(&VideoAdMgr::OnAdFinishedEvent));
    WindowEvents::Current().minimisedChanged.connect(&OnApplicationPause);
}

void VideoAdMgr::ShowAD(Callback onFinished)
{
    // Development skips the service altogether, so the reward runs at once and no watched video is
    // counted.
    if (GetSettings().development) {
        onFinished();
        return;
    }
    m_OnFinished = std::move(onFinished);
    if (!Videos().IsAvailable(Config().GetPlacementID())) {
        Reward();
        return;
    }
    WaitingMgr::Instance()->Show();
    Videos().Play(Config().GetPlacementID());
}

void VideoAdMgr::OnAdFinishedEvent(const std::string& /*placementId*/, bool watchedToEnd)
{
    WaitingMgr::Instance()->Close();
    // A video that outlasts a restart ends with no account to pay.
    if (watchedToEnd && Player().GetCheckTime())
        Reward();
}

void VideoAdMgr::Reward()
{
    Player().CountProgress(AchievementType::VideosWatched);
    // The slot is emptied before the callback runs, so a reward is given once and the callback may
    // itself ask for another video.
    if (const Callback reward = std::exchange(m_OnFinished, nullptr))
        reward();
}

}  // namespace game
