#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/text/Texts.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

// Fills a <goal> of a layout: an achievement or an event mission, with its reward, progress and button.
class GoalCard {
public:
    // `claimedCaption` is what the button reads once the reward is taken.
    void Bind(const ui::Layout& card, TextId claimedCaption);

    // The two texts leave {0} for the goal. `amount` is the reward's count as this list writes it.
    void Describe(const std::string& name, const std::string& description, int goal, const Reward& reward,
                  const std::string& amount);
    void SetProgress(double now, bool claimed);

    bool IsClaimable() const { return m_Button->IsOn(); }

private:
    Handle<RewardIcon> m_Reward;
    Handle<ui::Label> m_Name;
    Handle<ui::Label> m_Info;
    Handle<ui::Bar> m_ProgressBar;
    Handle<ui::Button> m_Button;
    Handle<ui::Widget> m_ClaimedMark;
    TextId m_ClaimedCaption{};
    int m_Goal = 0;
};

}  // namespace game
