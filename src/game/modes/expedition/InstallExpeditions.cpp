/*
 * Adds the popups for the list of areas, for one area and for what was found. The last two are
 * reached through Instance, so they must exist before a card is tapped.
 */
#include "game/modes/expedition/InstallExpeditions.h"

#include "game/modes/expedition/ExplorationListMgr.h"
#include "game/modes/expedition/ExplorationMgr.h"
#include "game/modes/expedition/ExplorationResultMgr.h"

namespace game {

void InstallExpeditions(Node& parent)
{
    AddPopup<ExplorationMgr>(parent, "expedition/Exploration");
    AddPopup<ExplorationListMgr>(parent, "expedition/ExplorationList");
    AddPopup<ExplorationResultMgr>(parent, "expedition/ExplorationResult");
}

}  // namespace game
