#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"
#include "game/tables/account/PlayerSkillOrderTable.h"

namespace game {

// The player skills, which no rebirth takes away, on two tabs. It opens on the tab that it last showed.
class ResurrectionMgr final : public ScrollPopup<ResurrectionMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

    PlayerSkillTab GetSelected() const { return m_Selected; }

private:
    void Click_Tab(PlayerSkillTab tab);

    std::vector<Handle<ui::Button>> m_Tab;
    Handle<DynamicScroll> m_List;
    PlayerSkillTab m_Selected = PlayerSkillTab::Normal;
};

}  // namespace game
