#include "game/meta/MetaFixture.h"
#include "game/meta/attendance/AttendanceMgr.h"
#include "playtest/Finger.h"

namespace game {
namespace {

using Attendance = MetaTest;

// Today's gift is the entry of the days attended so far, and the month's last one once they are used up.
TEST_F(Attendance, TodaysEntryStaysWithinTheMonth)
{
    const int days = Tables().GetAttendanceCnt();
    ASSERT_GT(days, 1);
    for (const auto& [attended, today] : {std::pair{0, 1}, {days - 1, days}, {days, days}, {days + 6, days}}) {
        Player().SetAttendance(attended);
        AttendanceMgr::Instance()->Show();
        EXPECT_EQ(playtest::Finger::Look("TodayNumber").text, Format("Day {0}", today)) << attended << " days attended";
        AttendanceMgr::Instance()->Click_Close();
    }
}

}  // namespace
}  // namespace game
