#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/DynamicScrollItem.h"

namespace game {

class RewardIcon;

// One team colour: whom it asks for and what it gives. A bond between heroes also has a reward, to be
// claimed once when all of them are owned.
class TeamColorItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Click_Reward();

private:
    void SetTargets();
    void CheckReward();

    Handle<ui::Layout> m_Row;
    Handle<RewardIcon> m_Reward;
    int m_PE_IDX = -1;
};

}  // namespace game
