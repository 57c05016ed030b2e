#pragma once

#include "game/core/SingleTon.h"

namespace game {

// Plays rewarded videos. When the service has none to show, the player gets the reward anyway.
class VideoAdMgr : public SingleTon<VideoAdMgr> {
public:
    void SetVideoAd();
    // Runs the reward once a video has been watched to its end.
    void ShowAD(Callback onFinished);

private:
    void OnAdFinishedEvent(const std::string& placementId, bool watchedToEnd);
    void Reward();

    Callback m_OnFinished;
};

}  // namespace game
