#pragma once

#include "game/core/ScrollPopup.h"
#include "game/meta/GoalCard.h"

namespace game {

// The missions of the five-day event: a tab for each day that has come, and the prize for the whole.
class EventMgr final : public ScrollPopup<EventMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show();
    // Counts from 1, as in the table.
    int GetDay() const { return m_Selected + 1; }

private:
    void Click_Tab(int tab);
    void Click_FinalReward();

    Handle<DynamicScroll> m_List;
    std::vector<Handle<ui::Button>> m_Tabs;
    std::vector<Handle<ui::Widget>> m_Badges;
    std::vector<Handle<ui::Widget>> m_Locks;
    GoalCard m_Final;
    int m_Selected = 0;
};

}  // namespace game
