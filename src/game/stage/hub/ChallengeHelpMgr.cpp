/*
 * Shows one help page at a time, with the button of the open page disabled.
 */
#include "game/stage/hub/ChallengeHelpMgr.h"

#include "game/core/Sounds.h"

namespace game {

void ChallengeHelpMgr::Bind(ui::Layout& layout)
{
    m_TabButtons = layout.GetAll<ui::Button>("Tab");
    m_TabViews = layout.GetAll("Page");
    AddHandler("Click_Tab", &ChallengeHelpMgr::Click_Tab);
    AddHandler("Click_Close", &ChallengeHelpMgr::Click_Close);
}

void ChallengeHelpMgr::Show()
{
    Open();
    Click_Tab(0);
}

void ChallengeHelpMgr::Click_Tab(size_t selected)
{
    PlayClick();
    // Buttons and pages are paired by index, so the layout needs a page for each tab, in the same
    // order.
    for (size_t tab = 0; tab < m_TabButtons.size(); ++tab) {
        m_TabButtons[tab]->SetInteractable(tab != selected);
        m_TabViews[tab]->SetActive(tab == selected);
    }
}

}  // namespace game
