#include "game/player/PlayerMgr.h"

#include "game/player/AccountSync.h"
#include "game/tables/CSVMgr.h"

#include <cassert>

namespace game {

// Empties what the account owns. What the login fill sets again in any case (the channel, the experience, the
// floor, the entries, the parties, the colosseum's season, the automatic skill's end, the event's end) is left as
// it was, and so are the bonuses and flags that the fill works out anew.
void PlayerMgr::SetArray()
{
    const CSVMgr& tables = Tables();

    m_Account = {.channel = m_Account.channel,
                 .exp = m_Account.exp,
                 .firstAccess = m_Account.firstAccess,
                 .attendance = m_Account.attendance};
    m_Progress = {.floor = m_Progress.floor};
    m_Boosts = {.autoSkillEnd = m_Boosts.autoSkillEnd};
    AbilityValues fairyBuffs = m_Fairy.buffs;
    m_Fairy = {.buffs = fairyBuffs};
    m_Artifacts.clear();
    m_Items.assign(tables.GetItemCnt(), {});
    m_Expeditions.assign(tables.GetExplorationCnt(), {});
    m_ExplorationCheck = false;

    const bool connectionReady = m_Roster.connectionReady;
    m_Roster = {.connectionReady = connectionReady};
    m_Roster.heroes.resize(tables.GetHeroCnt());
    m_Roster.canAwaken.resize(tables.GetHeroCnt());

    AbilityValues skillBuffs = m_Skills.buffs;
    m_Skills = {.buffs = skillBuffs};
    m_Skills.levels.assign(tables.GetPlayerSkillCount(), -1);

    m_Limits = {.dungeon = m_Limits.dungeon, .tower = m_Limits.tower};
    m_Limits.charged.resize(tables.GetChargedItemCnt());
    m_Limits.resetItems.resize(tables.GetResetItemCnt());
    m_Limits.dungeonE.resize(tables.GetDungeonContentCount());

    std::vector<bool> claimableDays = std::move(m_Event.claimableDays);
    m_Event = {.endDate = m_Event.endDate};
    m_Event.values.resize(tables.GetEventAchievementCount());
    m_Event.claimed.resize(tables.GetEventCount());
    m_Event.claimableDays = std::move(claimableDays);
    m_Event.claimableDays.resize(tables.GetEventDailyTypeCount());

    m_Achievements = {};
    for (const AchievementCategory category : AchievementCategories) {
        AchievementState& state = Achievements(category);
        state.values.resize(tables.GetAchievementCnt());
        state.claims.resize(category == AchievementCategory::Permanent ? tables.GetAchievePermanentStartCnt()
                                                                       : tables.GetAchievePeriodCnt(category));
    }
    SetAchievementValue(AchievementCategory::Permanent, AchievementType::BestFairyLv, -1);
}

void PlayerMgr::SetFirstAccess(int firstAccess)
{
    m_Account.firstAccess = firstAccess;
    if (firstAccess != 1)
        return;
    m_Badges.attendance = true;
    CountProgress(AchievementType::Logins);
    GetStoreDaily();
}

AccountSync& PlayerMgr::Sync() const
{
    assert(m_Sync != nullptr);
    return *m_Sync;
}

}  // namespace game
