/*
 * Adds the tower's lobby to the given parent and registers a builder for its battle scene.
 */
#include "game/modes/tower/InstallTower.h"

#include "game/battle/BattleScene.h"
#include "game/modes/tower/TowerEnemyMgr.h"
#include "game/modes/tower/TowerHeroMgr.h"
#include "game/modes/tower/TowerInfoMgr.h"
#include "game/modes/tower/TowerMgr.h"
#include "game/modes/tower/TowerUIMgr.h"

namespace game {

void InstallTower(Node& parent)
{
    // Needs HeroListMgr to exist, because the lobby's Bind connects to its partySaved signal.
    AddPopup<TowerInfoMgr>(parent, "modes/TowerInfo");
    Scenes().Register(SceneName::Tower, [](Node& scene) {
        BuildBattleScene<TowerMgr, TowerHeroMgr, TowerEnemyMgr>(scene);
        scene.AddChild("TowerUI").Add<TowerUIMgr>();
    });
}

}  // namespace game
