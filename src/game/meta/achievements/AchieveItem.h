#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/meta/GoalCard.h"
#include "game/tables/AchievementType.h"

namespace game {

// One goal of the open tab; on the lifetime tab, the goal at which a chain stands.
class AchieveItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Update() override;

private:
    void DescribePeriodGoal();
    void DescribeChainGoal();
    void ShowProgress();
    void Click_Reward();

    GoalCard m_Card;
    AchievementCategory m_Category = AchievementCategory::Daily;
    AchievementType m_Type = AchievementType::None;
    int m_OrderNum = -1;
    bool m_Done = false;
};

}  // namespace game
