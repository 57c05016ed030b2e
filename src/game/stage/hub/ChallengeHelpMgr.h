#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"

namespace game {

// Two pages on how dungeons and raids work.
class ChallengeHelpMgr final : public NormalPopup<ChallengeHelpMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

private:
    void Click_Tab(size_t selected);

    std::vector<Handle<ui::Button>> m_TabButtons;
    std::vector<Handle<ui::Widget>> m_TabViews;
};

}  // namespace game
