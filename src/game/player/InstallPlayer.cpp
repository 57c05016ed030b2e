/*
 * Creates the player state, then the analytics and video managers and the level-up popup under the
 * given parent, and sets the videos going at once.
 */
#include "game/player/InstallPlayer.h"

#include "game/core/InstallCore.h"
#include "game/player/AnalyticsMgr.h"
#include "game/player/LvUPEffectMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/player/VideoAdMgr.h"

namespace game {

void InstallPlayer(Node& parent)
{
    AddManager<PlayerMgr>(parent, "Player");
    AddManager<AnalyticsMgr>(parent, "Analytics");
    AddManager<VideoAdMgr>(parent, "Videos").SetVideoAd();
    AddPopup<LvUPEffectMgr>(parent, "player/LevelUp");
}

}  // namespace game
