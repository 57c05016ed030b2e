/*
 * Splits the mode by lifetime. The opponents and the lobby's popups are created under the given
 * parent straight away, while the battle, its display and its result are built under the scene's
 * node when the registered function runs.
 */
#include "game/modes/colosseum/InstallColosseum.h"

#include "game/battle/BattleScene.h"
#include "game/core/InstallCore.h"
#include "game/modes/colosseum/ColosseumEnemyMgr.h"
#include "game/modes/colosseum/ColosseumHelpMgr.h"
#include "game/modes/colosseum/ColosseumHeroMgr.h"
#include "game/modes/colosseum/ColosseumInfoMgr.h"
#include "game/modes/colosseum/ColosseumMgr.h"
#include "game/modes/colosseum/ColosseumResultMgr.h"
#include "game/modes/colosseum/ColosseumUIMgr.h"
#include "game/modes/colosseum/OpponentListMgr.h"

namespace game {

void InstallColosseum(Node& parent)
{
    // Kept out of the scene, because the row selected before the move is read again by the battle
    // and its display.
    AddManager<OpponentMgr>(parent, "Opponents");
    AddPopup<ColosseumInfoMgr>(parent, "colosseum/ColosseumInfo", BackKey::Holds);
    AddPopup<ColosseumHelpMgr>(parent, "colosseum/ColosseumHelp");
    AddPopup<OpponentListMgr>(parent, "colosseum/OpponentList");
    Scenes().Register(SceneName::Colosseum, [](Node& scene) {
        BuildBattleScene<ColosseumMgr, ColosseumHeroMgr, ColosseumEnemyMgr>(scene);
        AddManager<ColosseumUIMgr>(scene, "ColosseumUI");
        AddPopup<ColosseumResultMgr>(scene, "colosseum/ColosseumResult", BackKey::Holds);
    });
}

}  // namespace game
