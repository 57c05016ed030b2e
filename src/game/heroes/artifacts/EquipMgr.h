#pragma once

#include "game/core/ScrollPopup.h"

namespace game {

// The panel of the artifacts that the player wears. The first row is always usable, and rebirths open
// the others.
class EquipMgr final : public ScrollPopup<EquipMgr> {
public:
    static constexpr int Rows = 5;
    static constexpr int RebirthsPerRow = 5;

    // How many artifacts may be worn now.
    static int GetUsableRows();

    void Bind(ui::Layout& layout) override;

    void Show();
    void SetScreen();
    int GetArtifactIDXCnt() const { return static_cast<int>(m_ArtifactIDX.size()); }
    int GetArtifactIDX(int row) const { return m_ArtifactIDX.at(row); }

private:
    Handle<DynamicScroll> m_List;
    std::vector<int> m_ArtifactIDX;
};

}  // namespace game
