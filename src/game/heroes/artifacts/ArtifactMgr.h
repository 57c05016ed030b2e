#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"

namespace game {

class WorkshopPanel;

// The artifact workshop: three tabs over one list. The open tab's panel decides which artifacts are
// listed and what a tap on one does. It reopens on the tab that was used last.
class ArtifactMgr final : public ScrollPopup<ArtifactMgr> {
public:
    enum class Tab { Enchant, Awaken, Compose };

    void Bind(ui::Layout& layout) override;

    void Show();
    void Close() override;
    // Lists the tab's artifacts anew and clears its panel.
    void SelectTab(Tab tab);
    void ResetTab() { SelectTab(m_Selected); }
    void RedrawRows() { m_List->SetList(); }
    // Back to the top of the same list.
    void SetList();

    WorkshopPanel& GetPanel() const { return *m_Panels.at(static_cast<size_t>(m_Selected)); }
    int GetArtifactIDX(int position) const { return m_ArtifactIDX.at(position); }
    // While an effect runs nothing can be touched, and the popup cannot be shut.
    void SetWaiting(bool waiting) { m_Waiting->SetActive(waiting); }

    void Click_Close() override;

private:
    void GetList();

    Handle<DynamicScroll> m_List;
    Handle<ui::Widget> m_Waiting;
    std::vector<Handle<ui::Button>> m_Tab;
    std::vector<Handle<WorkshopPanel>> m_Panels;
    std::vector<int> m_ArtifactIDX;
    Tab m_Selected = Tab::Enchant;
};

}  // namespace game
