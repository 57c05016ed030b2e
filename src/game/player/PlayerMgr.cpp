#include "game/player/PlayerMgr.h"

#include "game/player/AccountSync.h"
#include "game/tables/CSVMgr.h"

#include <cassert>

namespace game {

void PlayerMgr::SetArray()
{
    const CSVMgr& tables = Tables();

    m_Account = {};
    m_Progress = {};
    m_Boosts = {};
    m_Parties = {};
    m_Fairy = {};
    m_Colosseum = {};
    m_Artifacts.clear();
    m_Items.assign(tables.GetItemCnt(), {});
    m_Expeditions.assign(tables.GetExplorationCnt(), {});
    m_ExplorationCheck = false;

    m_Roster = {};
    m_Roster.heroes.resize(tables.GetHeroCnt());
    m_Roster.canAwaken.resize(tables.GetHeroCnt());

    m_Skills = {};
    m_Skills.levels.assign(tables.GetPlayerSkillCount(), -1);

    m_Limits = {};
    m_Limits.charged.resize(tables.GetChargedItemCnt());
    m_Limits.resetItems.resize(tables.GetResetItemCnt());
    m_Limits.dungeonE.resize(tables.GetDungeonContentCount());

    m_Event = {};
    m_Event.values.resize(tables.GetEventAchievementCount());
    m_Event.claimed.resize(tables.GetEventCount());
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
