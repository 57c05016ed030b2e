/*
 * Sets up the seven challenge modes by calling their installers one after another. Each is handed
 * the parent node except the temple's, which takes none.
 */
#include "game/modes/InstallModes.h"

#include "game/modes/colosseum/InstallColosseum.h"
#include "game/modes/dungeon/InstallDungeon.h"
#include "game/modes/event/InstallEventStage.h"
#include "game/modes/expedition/InstallExpeditions.h"
#include "game/modes/raid/InstallRaid.h"
#include "game/modes/temple/InstallTemple.h"
#include "game/modes/tower/InstallTower.h"

namespace game {

void InstallModes(Node& parent)
{
    InstallDungeon(parent);
    InstallRaid(parent);
    InstallTower(parent);
    InstallEventStage(parent);
    InstallColosseum(parent);
    InstallExpeditions(parent);
    InstallTemple();
}

}  // namespace game
