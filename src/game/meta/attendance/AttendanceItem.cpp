/*
 * Fills one day of the calendar from the gift table and the player's attendance count.
 */
#include "game/meta/attendance/AttendanceItem.h"

#include "engine/ui/Widgets.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

AttendanceItem::AttendanceItem(ui::Layout& cell)
    : m_Cell(cell), m_Reward(RewardIcon::In(cell, "Reward", RewardIcon::Tap::SilentToolTip))
{}

void AttendanceItem::SetItem(int day)
{
    const Reward gift = Tables().GetAttendanceReward(day);
    // The count is left out of the icon because it has a label of its own below.
    m_Reward->Set({gift.type, gift.id});
    m_Cell->Get<ui::Label>("Number")->SetText(std::to_string(day + 1));
    m_Cell->Get<ui::Label>("Count")->SetText(Format("x {0}", gift.count));
    // With an attendance of 3, days 0 to 3 are reached and days 0 to 2 attended, so day 3 alone
    // has the first mark without the second.
    m_Cell->Get("Reached")->SetActive(day <= Player().GetAttendance());
    m_Cell->Get("Attended")->SetActive(day < Player().GetAttendance());
}

}  // namespace game
