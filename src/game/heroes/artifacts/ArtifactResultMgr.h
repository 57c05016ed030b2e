#pragma once

#include "game/core/Popup.h"
#include "game/core/text/TextId.h"
#include "game/heroes/artifacts/GoodsIcon.h"

#include <optional>

namespace game {

// Tells how awakening or composing went, with the new artifact if there is one to show.
class ArtifactResultMgr final : public NormalPopup<ArtifactResultMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(bool success, TextId message, const std::optional<OwnedArtifact>& artifact);

private:
    GoodsIcon m_Icon;
};

}  // namespace game
