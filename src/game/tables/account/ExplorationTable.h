#pragma once

#include "game/tables/Table.h"

namespace game {

inline constexpr int ExplorationTiers = 3;

struct ExplorationRecord : NamedRecord {
    struct Tier {
        int rewardGroup = -1;
        int perMille = 0;

        void Columns(auto& read) { read(rewardGroup, perMille); }
    };

    int stage = 0, race = -1, awaken = 0;
    double time = 0;
    int rewardExp = 0;
    std::array<Tier, ExplorationTiers> tiers;
    int bonusGroup = -1;

    void Columns(auto& read)
    {
        Head(read);
        read(stage, race, awaken, time, rewardExp, tiers, bonusGroup);
    }
};

// The areas for expeditions: the stage that opens each, the heroes that it takes (a negative race means any),
// the seconds that it lasts, and its rewards, whose chances are per mille.
class ExplorationTable : protected Table<ExplorationRecord> {
public:
    static constexpr std::string_view TableName = "Exploration";

    int GetExplorationCnt() const { return RowCount(); }
    std::string GetExplorationName(int area) const { return GetText(Row(area).name); }
    std::string GetExplorationDescription(int area) const { return GetText(Row(area).description); }
    int GetExplorationStage(int area) const { return Row(area).stage; }
    int GetExplorationRace(int area) const { return Row(area).race; }
    int GetExplorationAwaken(int area) const { return Row(area).awaken; }
    double GetExplorationTime(int area) const { return Row(area).time; }
    int GetExplorationExp(int area) const { return Row(area).rewardExp; }
    int GetExplorationGroup(int area, int tier) const { return ElementAt(Row(area).tiers, tier).rewardGroup; }
    double GetExplorationPercent(int area, int tier) const { return ElementAt(Row(area).tiers, tier).perMille; }
    int GetExplorationBonusGroup(int area) const { return Row(area).bonusGroup; }
};

}  // namespace game
