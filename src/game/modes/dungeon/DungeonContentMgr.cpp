/*
 * Opens the list of dungeons, fills it with one card for each and shows the shared entries left
 * out of the most possible.
 */
#include "game/modes/dungeon/DungeonContentMgr.h"

#include "game/modes/dungeon/DungeonContentItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void DungeonContentMgr::Bind(ui::Layout& layout)
{
    BindLobby<DungeonContentItem>(layout);
}

void DungeonContentMgr::Show()
{
    Open();
    FillList(Tables().GetDungeonContentCount());
    SetEntries(Player().GetDungeon(), PlayerMgr::GetMaxDungeon());
}

}  // namespace game
