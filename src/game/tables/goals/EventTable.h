#pragma once

#include "game/core/Reward.h"
#include "game/tables/AchievementType.h"
#include "game/tables/Table.h"

namespace game {

struct EventRecord : NamedRecord {
    int day = -1;
    AchievementType type = AchievementType::None;
    int value = 0;
    RewardColumns reward;

    void Columns(auto& read)
    {
        Head(read);
        read(day, type, value, reward);
    }
};

// The missions of the five-day event. Days count from 1; day 0 holds the missions of the event as a whole.
class EventTable : protected Table<EventRecord> {
public:
    static constexpr std::string_view TableName = "Event";

    // How many days and counters the player's state makes room for, whatever the rows hold.
    static int GetEventDailyTypeCount() { return 10; }
    static int GetEventAchievementCount() { return 30; }

    int GetEventCount() const { return RowCount(); }
    int GetEventCount(int day) const;
    int GetEventCount(int day, AchievementType type) const;

    // The row of one of a day's missions, or -1.
    int GetEventIDX(int day, int position) const;

    std::string GetEventName(int row) const { return GetText(Row(row).name); }
    std::string GetEventDescription(int row) const { return GetText(Row(row).description); }
    int GetEventDailyType(int row) const { return Row(row).day; }
    AchievementType GetEventAchivementType(int row) const { return Row(row).type; }
    int GetEventAchivementValue(int row) const { return Row(row).value; }
    Reward GetEventReward(int row) const { return Row(row).reward; }
    RewardType GetEventRewardType(int row) const { return Row(row).reward.type; }
    int GetEventRewardIDX(int row) const { return Row(row).reward.id; }
    int GetEventRewardCount(int row) const { return Row(row).reward.count; }
};

}  // namespace game
