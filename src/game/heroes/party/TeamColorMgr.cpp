/*
 * Keeps the list of team colours for the open tab. Show opens the popup and goes through
 * Click_Tab, which stores the tab and its entries; the rows then read both back through GetSelect
 * and GetTeamColorIDX.
 */
#include "game/heroes/party/TeamColorMgr.h"

#include "game/core/Sounds.h"
#include "game/heroes/Screens.h"
#include "game/heroes/party/TeamColorItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void TeamColorMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<TeamColorItem>("List");
    m_Tab = layout.GetAll<ui::Button>("Tab");
    AddHandler("Click_Tab", &TeamColorMgr::Click_Tab);
    AddHandler("Click_Close", &TeamColorMgr::Click_Close);
}

void TeamColorMgr::Show(Tab tab)
{
    Open();
    Click_Tab(tab);
}

void TeamColorMgr::Click_Tab(Tab tab)
{
    PlayClick();
    m_Selected = tab;
    LightTab(m_Tab, tab);
    // The first three tabs are cast straight to PartyEffectType, so the two enums must keep the
    // same order. Apply is no type of effect and has to be caught before the cast.
    m_PE_IDX = tab == Tab::Apply ? Player().GetTeamColor() : Tables().GetPartyEffect(static_cast<PartyEffectType>(tab));
    m_List->Fill(static_cast<int>(m_PE_IDX.size()));
}

}  // namespace game
