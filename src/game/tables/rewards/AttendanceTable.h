#pragma once

#include "game/core/Reward.h"
#include "game/tables/Table.h"

namespace game {

inline constexpr int MonthsPerYear = 12;

struct AttendanceRecord {
    int idx = -1;
    int month = -1;  // 0 is January
    RewardColumns reward;

    void Columns(auto& read) { read(idx, month, reward); }
    int List() const { return month; }
};

// The rewards for each day on which the player comes. The getters answer for the month that the device's
// calendar shows at the moment of the call.
class AttendanceTable : protected ListTable<AttendanceRecord, MonthsPerYear> {
public:
    static constexpr std::string_view TableName = "Attendance";

    int GetAttendanceCnt() const { return RowCount(ThisMonth()); }
    Reward GetAttendanceReward(int day) const { return Row(ThisMonth(), day).reward; }
    RewardType GetAttendanceRewardType(int day) const { return Row(ThisMonth(), day).reward.type; }
    int GetAttendanceRewardIDX(int day) const { return Row(ThisMonth(), day).reward.id; }
    int GetAttendanceRewardCount(int day) const { return Row(ThisMonth(), day).reward.count; }

private:
    static int ThisMonth();
};

}  // namespace game
