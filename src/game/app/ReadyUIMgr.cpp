/*
 * Fills in the notice of the first scene, starts the games and social services, and leaves for the
 * title from a callback.
 */
#include "game/app/ReadyUIMgr.h"

#include "engine/device/Platform.h"
#include "engine/ui/Label.h"
#include "game/core/ConfigMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/player/AnalyticsMgr.h"

namespace game {

void ReadyUIMgr::Start()
{
    ui::Layout::Load("app/Ready", GetNode()).Get<ui::Label>("Notice")->SetText(Config().GetCopylight());

    // Nothing waits for the games service; only the callback given to the social one leads on.
    Services& services = GetPlatform().services;
    services.games->Activate();
    services.social->Initialise(Guarded(&ReadyUIMgr::FacebookComplete));
}

void ReadyUIMgr::FacebookComplete()
{
    AnalyticsMgr::FetchDeepLink();
    System().SetSystem();
    WaitingMgr::Instance()->Show();
    System().MoveScene(SceneName::Title);
}

}  // namespace game
