/*
 * Adds the hub's popups to one parent node, pairing each manager class with the layout it is shown
 * through.
 */
#include "game/stage/InstallHub.h"

#include "game/stage/boss/BossResultMgr.h"
#include "game/stage/hub/BottomUIMgr.h"
#include "game/stage/hub/ChallengeHelpMgr.h"
#include "game/stage/hub/ChallengeMgr.h"
#include "game/stage/hub/ContentsMgr.h"
#include "game/stage/rebirth/QuickBossMgr.h"
#include "game/stage/rebirth/RebirthMgr.h"
#include "game/stage/rebirth/ResurrectionMgr.h"
#include "game/stage/settings/OptionMgr.h"

namespace game {

void InstallHub(Node& parent)
{
    // The bar is a standing part of the screen, so the back key is told to ignore it, where most
    // popups below keep the default handling.
    AddPopup<BottomUIMgr>(parent, "hub/BottomUI", BackKey::Ignored);
    AddPopup<BossResultMgr>(parent, "hub/BossResult");
    AddPopup<ChallengeMgr>(parent, "hub/Challenge", BackKey::Holds);
    AddPopup<ChallengeHelpMgr>(parent, "hub/ChallengeHelp");
    AddPopup<ContentsMgr>(parent, "hub/Contents");
    AddPopup<OptionMgr>(parent, "hub/Option");
    AddPopup<QuickBossMgr>(parent, "hub/QuickBoss");
    AddPopup<RebirthMgr>(parent, "hub/Rebirth");
    AddPopup<ResurrectionMgr>(parent, "hub/Resurrection");
}

}  // namespace game
