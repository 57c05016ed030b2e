/*
 * Labels the battle screen from the dungeon stored in the player state, which must be set before
 * the scene is built. Giving up waits for a confirmed question, whose callback is guarded by
 * DungeonMgr, not by this screen.
 */
#include "game/modes/dungeon/DungeonUIMgr.h"

#include "game/core/TwoButtonMgr.h"
#include "game/modes/dungeon/DungeonMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/challenges.h"

namespace game {

void DungeonUIMgr::Bind(ui::Layout& layout)
{
    const int dungeon = Player().GetPlayDungeon();
    BindFrame(layout, Tables().GetDungeonName(dungeon),
              CSVMgr::GetDungeonDifficultyName(Tables().GetDungeonDifficulty(dungeon)));
}

void DungeonUIMgr::Click_Exit()
{
    AskToConfirmLoss(Text::DungeonConfirmGiveUp, DungeonMgr::Instance()->Guarded(&DungeonMgr::GiveUp));
}

}  // namespace game
