#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"
#include "game/heroes/inventory/InventoryEntry.h"

namespace game {

class InventoryDetail;

// What the player owns, in four tabs beside the details of the chosen thing. It reopens on the tab that
// was used last, and shutting it clears every mark of newness.
class InventoryMgr final : public ScrollPopup<InventoryMgr> {
public:
    enum class Tab { All, Artifacts, Pieces, Other };

    void Bind(ui::Layout& layout) override;

    void Show() { Show(m_Selected); }
    void Show(Tab tab);
    // Lists the tab anew and chooses its first row.
    void SetScreen();

    const InventoryEntry& GetEntry(int row) const { return m_Entries.at(row); }
    int GetSelectedItem() const { return m_SelectedItem; }
    void SelectItem(int row);

    void Click_Close() override;

private:
    bool Lists(Tab tab) const { return m_Selected == Tab::All || m_Selected == tab; }
    void GetItem();
    void AddArtifacts(bool worn);
    void AddItems(ItemType type);

    Handle<DynamicScroll> m_List;
    Handle<InventoryDetail> m_Detail;
    std::vector<Handle<ui::Button>> m_Tab;
    std::vector<InventoryEntry> m_Entries;
    Tab m_Selected = Tab::All;
    int m_SelectedItem = -1;
};

}  // namespace game
