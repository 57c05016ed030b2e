#pragma once

#include "game/tables/display/RewardIcon.h"

namespace game {

// One day of the calendar: its gift, and whether the player has reached it or gone past it.
class AttendanceItem final : public Component {
public:
    explicit AttendanceItem(ui::Layout& cell);

    // Days count from 0.
    void SetItem(int day);

private:
    Handle<ui::Layout> m_Cell;
    Handle<RewardIcon> m_Reward;
};

}  // namespace game
