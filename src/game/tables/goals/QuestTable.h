/*
 * Holds the guide quest's steps, each with a counter type, a goal value and a fixed set of reward
 * slots. The getters take the quest's row number, and those for rewards take a slot as well.
 */
#pragma once

#include "game/core/Reward.h"
#include "game/tables/AchievementType.h"
#include "game/tables/Table.h"

namespace game {

// This sizes the array that Columns reads, so changing it also changes how many reward columns a
// row must have.
inline constexpr int QuestRewardSlots = 3;

struct QuestRecord : NamedRecord {
    AchievementType type = AchievementType::None;
    int value = 0;
    std::array<RewardColumns, QuestRewardSlots> rewards;

    void Columns(auto& read)
    {
        Head(read);
        // The slots are read as one block after type and value, which must stay the last columns.
        read(type, value, rewards);
    }
};

// The steps of the guide quest, in order. A description leaves {0} for the goal.
class QuestTable : protected Table<QuestRecord> {
public:
    static constexpr std::string_view TableName = "Quest";

    int GetQuestCnt() const { return RowCount(); }
    std::string GetQuestName(int quest) const { return GetText(Row(quest).name); }
    std::string GetQuestDescription(int quest) const { return GetText(Row(quest).description); }
    AchievementType GetQuestAchieveType(int quest) const { return Row(quest).type; }
    int GetQuestAchieveValue(int quest) const { return Row(quest).value; }
    // Slots run from 0 to 2. The whole reward is returned as a copy, and the three getters below
    // read single parts of the same slot.
    Reward GetQuestReward(int quest, int slot) const { return ElementAt(Row(quest).rewards, slot); }
    RewardType GetQuestRewardType(int quest, int slot) const { return ElementAt(Row(quest).rewards, slot).type; }
    int GetQuestRewardIDX(int quest, int slot) const { return ElementAt(Row(quest).rewards, slot).id; }
    int GetQuestRewardCount(int quest, int slot) const { return ElementAt(Row(quest).rewards, slot).count; }
};

}  // namespace game
