#pragma once

#include "game/core/Popup.h"

namespace game {

class ExplorationItem;

// The areas to which heroes can be sent on expeditions.
class ExplorationMgr final : public NormalPopup<ExplorationMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void SetScreen();

private:
    std::vector<Handle<ExplorationItem>> m_ExplorationItem;
};

}  // namespace game
