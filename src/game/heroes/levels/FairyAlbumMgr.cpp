/*
 * Lists the whole album, collected or not, and fills it again at each opening so that the cells
 * show the current state.
 */
#include "game/heroes/levels/FairyAlbumMgr.h"

#include "game/heroes/levels/FairyAlbumItem.h"
#include "game/tables/CSVMgr.h"

namespace game {

void FairyAlbumMgr::Bind(ui::Layout& /*layout*/)
{
    m_List = AddList<FairyAlbumItem>("List");
    AddHandler("Click_Close", &FairyAlbumMgr::Click_Close);
}

void FairyAlbumMgr::Show()
{
    Open();
    m_List->Fill(Tables().GetFairyAlbumCount());
}

}  // namespace game
