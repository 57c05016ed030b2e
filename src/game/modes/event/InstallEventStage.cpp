/*
 * Adds the lobby popup to the parent at once, but only registers a builder for the Event scene.
 * The battle, its overlay and the result popup are made under the scene's own node when that
 * builder runs.
 */
#include "game/modes/event/InstallEventStage.h"

#include "game/battle/BattleScene.h"
#include "game/modes/event/EventContentMgr.h"
#include "game/modes/event/EventEnemyMgr.h"
#include "game/modes/event/EventHeroMgr.h"
#include "game/modes/event/EventResultMgr.h"
#include "game/modes/event/EventStageMgr.h"
#include "game/modes/event/EventUIMgr.h"

namespace game {

void InstallEventStage(Node& parent)
{
    AddPopup<EventContentMgr>(parent, "modes/EventContent");
    Scenes().Register(SceneName::Event, [](Node& scene) {
        BuildBattleScene<EventStageMgr, EventHeroMgr, EventEnemyMgr>(scene);
        scene.AddChild("EventUI").Add<EventUIMgr>();
        AddPopup<EventResultMgr>(scene, "modes/EventResult");
    });
}

}  // namespace game
