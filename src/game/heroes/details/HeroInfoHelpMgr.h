#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"

namespace game {

// Explains grades and awakening, on a tab each.
class HeroInfoHelpMgr final : public NormalPopup<HeroInfoHelpMgr> {
public:
    enum class Tab { Grade, Awaken };

    void Bind(ui::Layout& layout) override;

    void Show();
    void Click_Tab(Tab tab);

private:
    std::vector<Handle<ui::Button>> m_TabButtons;
    std::vector<Handle<ui::Widget>> m_TabViews;
};

}  // namespace game
