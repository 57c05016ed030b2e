/*
 * Opens the ticket popup and turns tickets into a jump to a boss stage. MaySkip guards both the
 * opening and the click, as the scene may have changed in between.
 */
#include "game/stage/rebirth/QuickBossMgr.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/hub/BottomUIMgr.h"
#include "game/stage/hub/StageUIMgr.h"
#include "game/stage/hub/Unlocks.h"
#include "text/hub.h"

namespace game {

namespace {

// Tells the player why not.
bool MaySkip()
{
    if (SystemMgr::GetActiveScene() == SceneName::Stage)
        return RequireUnlocked(Unlock::QuickBoss);
    ShowMessage(Text::QuickBossNotHere);
    return false;
}

}  // namespace

void QuickBossMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_QuickBoss", &QuickBossMgr::Click_QuickBoss);
    AddHandler("Click_Close", &QuickBossMgr::Click_Close);
}

void QuickBossMgr::Show()
{
    if (MaySkip())
        Open();
}

void QuickBossMgr::Click_QuickBoss(int tickets)
{
    PlayClick();
    if (!MaySkip())
        return;
    // An unpaid click leads to the store and leaves the stage as it was, with this popup still
    // open.
    if (!Player().UseResource(ItemId::QuickBossTicket, tickets)) {
        BottomUIMgr::OpenBoostStore();
        return;
    }

    const int block = StagesPerEpisode * tickets;
    // Goes to the last stage of the current block, counted from 0. With a block of 100, stage 237
    // gives (2 + 1) * 100 - 1 = 299.
    Player().SetStage((Player().GetStageFull() / block + 1) * block - 1);
    // The stage must be set first, so that the boss called up is the new stage's.
    StageUIMgr::Instance()->Click_Boss();
    Close();
}

}  // namespace game
