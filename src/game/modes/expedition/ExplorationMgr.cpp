/*
 * Gives every area card in the layout an ExplorationItem and, on each SetScreen, numbers them by
 * position from 0. The cards must therefore stand in the layout in the order of the areas in the
 * tables.
 */
#include "game/modes/expedition/ExplorationMgr.h"

#include "game/modes/expedition/ExplorationItem.h"

namespace game {

void ExplorationMgr::Bind(ui::Layout& layout)
{
    for (const auto& card : layout.GetAll<ui::Layout>("Area")) {
        m_ExplorationItem.emplace_back(card->GetNode().Add<ExplorationItem>());
        m_ExplorationItem.back()->Bind(*card);
    }
    AddHandler("Click_Close", &ExplorationMgr::Click_Close);
}

void ExplorationMgr::Show()
{
    Open();
    SetScreen();
}

void ExplorationMgr::SetScreen()
{
    for (int area = 0; const auto& item : m_ExplorationItem)
        item->SetItem(area++);
}

}  // namespace game
