/*
 * Counts and finds the event's missions by scanning for their day, so the rows of one day need not
 * lie together.
 */
#include "game/tables/goals/EventTable.h"

namespace game {

int EventTable::GetEventCount(int day) const
{
    return CountRows(Rows(), [&](const EventRecord& row) { return row.day == day; });
}

int EventTable::GetEventCount(int day, AchievementType type) const
{
    return CountRows(Rows(), [&](const EventRecord& row) { return row.day == day && row.type == type; });
}

int EventTable::GetEventIDX(int day, int position) const
{
    // The && lets position count down on rows of the right day alone: position 1 passes over the
    // first and stops at the second.
    return FindRow(Rows(), [&](const EventRecord& row) { return row.day == day && position-- == 0; });
}

}  // namespace game
