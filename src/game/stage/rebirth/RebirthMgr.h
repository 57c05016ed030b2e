#pragma once

#include "game/core/Popup.h"
#include "game/player/PlayerState.h"

namespace game {

// Rebirth: the march starts over, without levels and gold, in exchange for the stones that buy player skills.
// Diamonds double the base amount of stones.
class RebirthMgr final : public NormalPopup<RebirthMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

private:
    void Click_Rebirth();
    void Click_RebirthBonus();

    void Confirm(RebirthBonus extras);
    void RebirthOK(RebirthBonus extras);
};

}  // namespace game
