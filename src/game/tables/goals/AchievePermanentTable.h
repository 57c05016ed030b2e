#pragma once

#include "game/tables/AchievementType.h"
#include "game/tables/Table.h"

namespace game {

struct AchievePermanentRecord : NamedRecord {
    bool start = false;
    int next = -1;
    AchievementType type = AchievementType::None;
    int value = 0;
    int rewardItem = -1, rewardValue = 0;

    void Columns(auto& read)
    {
        Head(read);
        read(start, next, type, value, rewardItem, rewardValue);
    }
};

// The permanent achievements, linked in chains. A chain's last row, whose next is -1, only marks its end.
// The texts leave {0} for the goal, and the "reward type" is an item.
class AchievePermanentTable : protected Table<AchievePermanentRecord> {
public:
    static constexpr std::string_view TableName = "Achievement";

    int GetAchievePermanentCnt() const { return RowCount(); }
    int GetAchievePermanentStartCnt() const { return static_cast<int>(m_Starts.size()); }
    int GetAchievePermanatStart(int chain) const { return IdAt(m_Starts, chain); }

    std::string GetAchievePermanatName(int row) const { return GetText(Row(row).name); }
    std::string GetAchievePermanatDescription(int row) const { return GetText(Row(row).description); }
    int GetAchievePermanentNext(int row) const { return Row(row).next; }
    AchievementType GetAchievePermanentType(int row) const { return Row(row).type; }
    int GetAchievePermanentValue(int row) const { return Row(row).value; }
    int GetAchievePermanentRewardType(int row) const { return Row(row).rewardItem; }
    int GetAchievePermanentRewardValue(int row) const { return Row(row).rewardValue; }

    // The first row that measures this counter, or -1.
    int AchievePermanentHasType(AchievementType type) const;

protected:
    void Load(const TableFile& file);

private:
    std::vector<int> m_Starts;
};

}  // namespace game
