/*
 * Shows today's gift in large and the whole calendar below it. Bind makes one AttendanceItem for
 * each day cell of the layout, and SetScreen fills them all each time the popup is shown. The only
 * lasting change made here is that opening it clears the attendance badge.
 */
#include "game/meta/attendance/AttendanceMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/meta/attendance/AttendanceItem.h"
#include "game/meta/mail/MailMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/meta.h"

namespace game {

void AttendanceMgr::Bind(ui::Layout& layout)
{
    m_Today = RewardIcon::In(layout, "Today", RewardIcon::Tap::ToolTip);
    for (const auto& cell : layout.GetAll<ui::Layout>("Day"))
        m_AttendanceItem.emplace_back(cell->GetNode().Add<AttendanceItem>(*cell));
    AddHandler("Click_Receive", &AttendanceMgr::Click_Receive);
    AddHandler("Click_Close", &AttendanceMgr::Click_Close);
}

void AttendanceMgr::Show()
{
    Open();
    Player().Badges().attendance = false;
    SetScreen();
}

int AttendanceMgr::GetToday()
{
    // The count can run past the last gift: 30 with 28 gifts gives 27. The lower bound is applied
    // last, so an empty table, where the upper bound is -1, still gives 0.
    return std::max(0, std::min(Player().GetAttendance(), Tables().GetAttendanceCnt() - 1));
}

void AttendanceMgr::SetScreen()
{
    const int today = GetToday();
    const Reward gift = Tables().GetAttendanceReward(today);
    m_Today->Set({gift.type, gift.id});
    GetLayout().Get<ui::Label>("TodayNumber")->SetText(Format(Text::AttendanceDay, today + 1));
    GetLayout().Get<ui::Label>("TodayCount")->SetText(Format("x {0}", gift.count));
    // The number of cells comes from the layout and not from the gift table, so the table is asked
    // for as many days as there are cells.
    for (int day = 0; day < std::ssize(m_AttendanceItem); ++day)
        m_AttendanceItem[day]->SetItem(day);
    Guide::Get().Notify({Script::Attendance});
}

void AttendanceMgr::Click_Receive()
{
    // The calendar closes first, so the mailbox does not open on top of it.
    Click_Close();
    MailMgr::Instance()->Show();
}

}  // namespace game
