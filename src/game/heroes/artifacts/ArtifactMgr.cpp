/*
 * Runs the workshop's tabs over one shared list. Choosing a tab sets the open panel, clears it,
 * gathers the ids of the artifacts it accepts and fills the rows, which look their ids and marks
 * up here. The panels call back to redraw the rows, refill the list or reset the tab after a
 * purchase or fusion.
 */
#include "game/heroes/artifacts/ArtifactMgr.h"

#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/heroes/Screens.h"
#include "game/heroes/artifacts/ArtifactItem.h"
#include "game/heroes/artifacts/EnchantPanel.h"
#include "game/heroes/artifacts/FusionPanel.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

void ArtifactMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<ArtifactItem>("List");
    m_Waiting = layout.Get("Waiting");
    m_Tab = layout.GetAll<ui::Button>("Tab");
    // The panels must be added in the order of the Tab enum, because GetPanel uses the tab's value
    // as the index.
    m_Panels.emplace_back(AddPart<EnchantPanel>(*layout.Get<ui::Layout>("Enchanting")));
    m_Panels.emplace_back(AddPart<FusionPanel>(*layout.Get<ui::Layout>("Awakening"), AwakenRule));
    m_Panels.emplace_back(AddPart<FusionPanel>(*layout.Get<ui::Layout>("Composing"), ComposeRule));
    AddHandler("Click_Tab", &ArtifactMgr::SelectTab);
    AddHandler("Click_Close", &ArtifactMgr::Click_Close);
    Listen(System().restarting, this, &ArtifactMgr::Close);
}

void ArtifactMgr::Show()
{
    Open();
    ResetTab();
}

void ArtifactMgr::Close()
{
    // The restarting signal can close the popup in the middle of an effect. Left on, the waiting
    // cover would make Click_Close return early the next time.
    SetWaiting(false);
    ListPopup::Close();
}

void ArtifactMgr::SelectTab(Tab tab)
{
    PlayClick();
    // This comes before any use of GetPanel, which reads it. The panel is cleared before the rows
    // are filled, so that they don't show old marks.
    m_Selected = tab;
    LightTab(m_Tab, tab);
    for (const auto& panel : m_Panels)
        panel->GetNode().SetActive(panel.Get() == &GetPanel());
    GetPanel().Clear();
    GetList();
    SetList();
}

void ArtifactMgr::GetList()
{
    std::vector<OwnedArtifact> listed;
    std::ranges::copy_if(Player().GetArtifacts(), std::back_inserter(listed),
                         [this](const OwnedArtifact& artifact) { return GetPanel().Lists(artifact); });
    // Highest grade first, then most awakened: grade 3 with awaken 1 precedes 3 with 0, which
    // precedes 2 with 5. Equals keep the account's order.
    std::ranges::stable_sort(listed, std::greater(), [](const OwnedArtifact& artifact) {
        return std::pair(Tables().GetArtifactGrade(artifact.type), artifact.awaken);
    });
    m_ArtifactIDX.resize(listed.size());
    std::ranges::transform(listed, m_ArtifactIDX.begin(), &OwnedArtifact::id);
}

void ArtifactMgr::SetList()
{
    m_List->Fill(static_cast<int>(m_ArtifactIDX.size()));
    GetLayout().Get("NothingToEnchant")->SetActive(m_ArtifactIDX.empty() && m_Selected == Tab::Enchant);
    GetLayout().Get("NothingToFuse")->SetActive(m_ArtifactIDX.empty() && m_Selected != Tab::Enchant);
}

void ArtifactMgr::Click_Close()
{
    if (m_Waiting->IsActive())
        return;
    PlayClick();
    Close();
}

}  // namespace game
