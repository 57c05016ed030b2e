/*
 * Lists the player skills of one tab at a time. The rows read the tab back through GetSelected, so
 * the selection has to be stored before the list is filled.
 */
#include "game/stage/rebirth/ResurrectionMgr.h"

#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/stage/rebirth/ResurrectionItem.h"
#include "game/tables/CSVMgr.h"

namespace game {

void ResurrectionMgr::Bind(ui::Layout& layout)
{
    // Indexed by the value of PlayerSkillTab, so the layout's order of tabs must match the enum.
    m_Tab = layout.GetAll<ui::Button>("Tab");
    m_List = AddList<ResurrectionItem>("List");
    AddHandler("Click_Tab", &ResurrectionMgr::Click_Tab);
    AddHandler("Click_Close", &ResurrectionMgr::Click_Close);
}

void ResurrectionMgr::Show()
{
    Open();
    // Choosing the remembered tab again refills the list on every opening.
    Click_Tab(m_Selected);
}

void ResurrectionMgr::Click_Tab(PlayerSkillTab tab)
{
    PlayClick();
    // The old tab is switched off while m_Selected still names it; choosing the same tab turns it
    // off and on again.
    m_Tab.at(static_cast<size_t>(m_Selected))->SetSprite("Tab_off");
    m_Selected = tab;
    m_Tab.at(static_cast<size_t>(m_Selected))->SetSprite("Tab_on_side");
    m_List->Fill(Tables().GetPlayer_SkillOrderCnt(tab));
    if (tab == PlayerSkillTab::Premium)
        Guide::Get().Notify({Script::ResurrectionB});
}

}  // namespace game
