#pragma once

#include "engine/ui/Widgets.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

// Fills a <goal> of a layout: an achievement or an event mission, with its reward, progress and button.
class GoalCard {
public:
    void Bind(const ui::Layout& card);

    // The two texts leave {0} for the goal.
    void Describe(const std::string& name, const std::string& description, int goal, const Reward& reward);
    void SetProgress(double now, bool claimed);

    bool IsClaimable() const { return m_Button->IsOn(); }

private:
    Handle<RewardIcon> m_Reward;
    Handle<ui::Label> m_Name;
    Handle<ui::Label> m_Info;
    Handle<ui::Bar> m_ProgressBar;
    Handle<ui::Button> m_Button;
    Handle<ui::Widget> m_ClaimedMark;
    int m_Goal = 0;
};

}  // namespace game
