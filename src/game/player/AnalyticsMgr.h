#pragma once

#include "game/core/SingleTon.h"

namespace game {

// What the game tells the analytics service: who plays, when the window has the focus, and which link
// led to the installation.
class AnalyticsMgr final : public SingleTon<AnalyticsMgr> {
public:
    void Awake() override;
    // For when the social service is ready.
    static void FetchDeepLink();
    // Offers the service's notice, the first time that it is called in a run.
    void ShowNotice();

private:
    bool m_Show = false;
};

}  // namespace game
