#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"
#include "game/tables/AchievementType.h"

namespace game {

// The daily, weekly and lifetime goals, a tab each. The player state counts them and pays for them.
class AchieveMgr final : public ScrollPopup<AchieveMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show();
    AchievementCategory GetSelected() const { return m_Selected; }

private:
    void Click_Tab(AchievementCategory category);
    void Click_ReceiveAll();

    Handle<DynamicScroll> m_List;
    std::vector<Handle<ui::Button>> m_Tab;
    std::vector<Handle<ui::Widget>> m_Badges;
    Handle<ui::Label> m_Hint;
    AchievementCategory m_Selected = AchievementCategory::Daily;
};

}  // namespace game
