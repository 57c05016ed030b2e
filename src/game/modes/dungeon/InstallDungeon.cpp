/*
 * Adds both lobbies under the given parent at once, but only registers a builder for the battle
 * scene.
 */
#include "game/modes/dungeon/InstallDungeon.h"

#include "game/battle/BattleScene.h"
#include "game/modes/dungeon/DungeonContentMgr.h"
#include "game/modes/dungeon/DungeonDifficultyMgr.h"
#include "game/modes/dungeon/DungeonEnemyMgr.h"
#include "game/modes/dungeon/DungeonMgr.h"
#include "game/modes/dungeon/DungeonUIMgr.h"

namespace game {

void InstallDungeon(Node& parent)
{
    AddPopup<DungeonContentMgr>(parent, "modes/DungeonContent");
    AddPopup<DungeonDifficultyMgr>(parent, "modes/DungeonDifficulty");
    // The builder captures nothing. It sets up the battle before the display, whose exit button
    // calls DungeonMgr.
    Scenes().Register(SceneName::Dungeon, [](Node& scene) {
        BuildBattleScene<DungeonMgr, AccountLvHeroMgr, DungeonEnemyMgr>(scene);
        scene.AddChild("DungeonUI").Add<DungeonUIMgr>();
    });
}

}  // namespace game
