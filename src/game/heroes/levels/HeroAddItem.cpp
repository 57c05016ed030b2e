/*
 * Leads from an empty slot to the party editor: the open panels are closed, and the slot is
 * selected before the editor is shown.
 */
#include "game/heroes/levels/HeroAddItem.h"

#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/heroes/party/HeroListMgr.h"

namespace game {

void HeroAddItem::Bind(ui::Layout& /*row*/)
{
    AddHandler("Click_Add", &HeroAddItem::Click_Add);
}

void HeroAddItem::Click_Add()
{
    PlayClick();
    Hub::Get().ClosePanels();
    HeroListMgr::Instance()->SetSelect(m_SlotNum);
    HeroListMgr::Instance()->Show(PartyKind::Normal);
}

}  // namespace game
