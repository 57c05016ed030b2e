#pragma once

#include "game/core/DynamicScrollItem.h"

namespace game {

// One fairy of the album: her picture and a button to choose her, or else how she is found.
class FairyAlbumItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Click_Change();

private:
    Handle<ui::Layout> m_Row;
};

}  // namespace game
