#pragma once

#include "game/tables/Table.h"

namespace game {

// What a team colour's targets are. A connection asks for particular heroes.
enum class PartyEffectType { None = -1, Race, Class, Connection };

struct PartyEffectRecord : NamedRecord {
    PartyEffectType type = PartyEffectType::None;
    std::vector<int> targets;
    int skillID = -1;
    int rewardIDX = -1, rewardCount = 0;

    void Columns(auto& read)
    {
        std::array<int, 4> targetColumns{};
        Head(read);
        read(type, targetColumns, skillID, rewardIDX, rewardCount);
        for (const int target : targetColumns) {
            if (target >= 0)
                targets.push_back(target);
        }
    }
};

// The team colours: bonuses for a party whose heroes cover all of a row's targets. GameTables decides which
// of them a party has.
class PartyEffectTable : protected Table<PartyEffectRecord> {
public:
    static constexpr std::string_view TableName = "Party_Effect";

    int GetPartyEffectCnt() const { return RowCount(); }
    std::vector<int> GetPartyEffect(PartyEffectType type) const;
    std::vector<int> GetPartyEffectSkill(const std::vector<int>& effects) const;

    int GetPartyEffectIDX(int effect) const { return Row(effect).idx; }
    std::string GetPartyEffectName(int effect) const { return GetText(Row(effect).name); }
    std::string GetPartyEffectDescription(int effect) const { return GetText(Row(effect).description); }
    PartyEffectType GetPartyEffectType(int effect) const { return Row(effect).type; }
    int GetPartyEffectTargetCnt(int effect) const { return static_cast<int>(Row(effect).targets.size()); }
    int GetPartyEffectTarget(int effect, int target) const { return IdAt(Row(effect).targets, target); }
    int GetPartyEffectRewardIDX(int effect) const { return Row(effect).rewardIDX; }
    int GetPartyEffectRewardCount(int effect) const { return Row(effect).rewardCount; }
};

}  // namespace game
