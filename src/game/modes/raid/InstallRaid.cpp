/*
 * Puts both lobbies under the parent at once and registers a builder for the Raid scene, which
 * makes the battle, its overlay and the result popup under the scene's node. The heroes are run by
 * AccountLvHeroMgr, not by a class of the raid's own.
 */
#include "game/modes/raid/InstallRaid.h"

#include "game/battle/BattleScene.h"
#include "game/modes/raid/RaidContentMgr.h"
#include "game/modes/raid/RaidDifficultyMgr.h"
#include "game/modes/raid/RaidEnemyMgr.h"
#include "game/modes/raid/RaidMgr.h"
#include "game/modes/raid/RaidResultMgr.h"
#include "game/modes/raid/RaidUIMgr.h"

namespace game {

void InstallRaid(Node& parent)
{
    AddPopup<RaidContentMgr>(parent, "modes/RaidContent");
    AddPopup<RaidDifficultyMgr>(parent, "modes/RaidDifficulty");
    Scenes().Register(SceneName::Raid, [](Node& scene) {
        BuildBattleScene<RaidMgr, AccountLvHeroMgr, RaidEnemyMgr>(scene);
        scene.AddChild("RaidUI").Add<RaidUIMgr>();
        AddPopup<RaidResultMgr>(scene, "modes/RaidResult");
    });
}

}  // namespace game
