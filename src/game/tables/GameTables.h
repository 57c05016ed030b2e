#pragma once

#include "game/core/ItemId.h"
#include "game/tables/TicketId.h"
#include "game/tables/account/ChannelTable.h"
#include "game/tables/account/ExplorationTable.h"
#include "game/tables/account/FairyAlbumTable.h"
#include "game/tables/account/FairyTable.h"
#include "game/tables/account/PlayerLvTable.h"
#include "game/tables/account/PlayerSkillOrderTable.h"
#include "game/tables/account/PlayerSkillTable.h"
#include "game/tables/account/TempleTable.h"
#include "game/tables/battles/DungeonTable.h"
#include "game/tables/battles/EpZoneTable.h"
#include "game/tables/battles/EpisodeTable.h"
#include "game/tables/battles/RaidTable.h"
#include "game/tables/battles/StageTable.h"
#include "game/tables/battles/TowerTable.h"
#include "game/tables/goals/AchievePeriodTable.h"
#include "game/tables/goals/AchievePermanentTable.h"
#include "game/tables/goals/AchievementOrderTable.h"
#include "game/tables/goals/AchievementTypeTable.h"
#include "game/tables/goals/EventTable.h"
#include "game/tables/goals/QuestTable.h"
#include "game/tables/heroes/HeroTable.h"
#include "game/tables/heroes/PartyEffectTable.h"
#include "game/tables/heroes/SkillTable.h"
#include "game/tables/items/ArtifactTable.h"
#include "game/tables/items/AwakenChanceTable.h"
#include "game/tables/items/GradeChanceTable.h"
#include "game/tables/items/ItemTable.h"
#include "game/tables/items/UpgradeResultTable.h"
#include "game/tables/rewards/AttendanceTable.h"
#include "game/tables/rewards/RewardBoxTable.h"
#include "game/tables/rewards/RewardGroupTable.h"
#include "game/tables/stores/ChargedItemTable.h"
#include "game/tables/stores/EventCountTable.h"
#include "game/tables/stores/GachaTable.h"
#include "game/tables/stores/PackageTable.h"
#include "game/tables/stores/ResetItemTable.h"
#include "game/tables/stores/SecretStoreTable.h"
#include "game/tables/stores/StoreDailyTable.h"
#include "game/tables/stores/StoreNormalTable.h"

#include <span>

namespace game {

// Gathers the getters of many tables in one object, and hands a file to the table of its name.
template <class... Members>
class TableSet : public Members... {
protected:
    bool LoadMember(const TableFile& file);
};

// Every downloaded table but the language table, and the lookups that need more than one of them. They are
// read-only between two logins.
class GameTables
    : public TableSet<ChannelTable, ExplorationTable, FairyAlbumTable, FairyTable, PlayerLvTable, PlayerSkillOrderTable,
                      PlayerSkillTable, TempleTable, DungeonTable, EpZoneTable, EpisodeTable, RaidTable, StageTable,
                      TowerTable, AchievePeriodTable, AchievePermanentTable, AchievementOrderTable,
                      AchievementTypeTable, EventTable, QuestTable, HeroTable, PartyEffectTable, SkillTable,
                      ArtifactTable, AwakenChanceTable, GradeChanceTable, ItemTable, UpgradeResultTable,
                      AttendanceTable, RewardBoxTable, RewardGroupTable, ChargedItemTable, EventCountTable, GachaTable,
                      PackageTable, ResetItemTable, SecretStoreTable, StoreDailyTable, StoreNormalTable> {
public:
    // Replaces the table of the file's name, and tells whether there is one. A file that cannot be read
    // throws engine::ContentError and leaves the table as it was.
    bool LoadTable(const TableFile& file);

    // The team colours in force for a party, given as Hero rows with -1 for an empty slot, and their buffs.
    std::vector<int> CheckPartyEffect(std::span<const int> party) const;
    std::vector<AbilityValues> CalcPartyEffectBuffs(std::span<const int> party) const;

    // One line of the odds list: a name, a comma, and its percentage of `total`.
    std::string GetGachaInfo(int kind, int row, float total) const;

private:
    int PartyEffectTrait(PartyEffectType type, int hero) const;
};

}  // namespace game
