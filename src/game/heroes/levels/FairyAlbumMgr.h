#pragma once

#include "game/core/ScrollPopup.h"

namespace game {

// The fairies the player has collected. Choosing one changes only which is shown; every collected fairy
// gives her bonus.
class FairyAlbumMgr final : public ScrollPopup<FairyAlbumMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show();

private:
    Handle<DynamicScroll> m_List;
};

}  // namespace game
