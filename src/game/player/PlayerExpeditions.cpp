#include "engine/base/Lists.h"
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

void PlayerMgr::SetExplorationTime(int area, double endTime, Post post)
{
    m_Expeditions.at(area).endTime = endTime;
    if (post == Post::Yes)
        Sync().UpdateExplorationTime(area, endTime);
}

void PlayerMgr::AddExplorationHero(int area, int hero, Post post)
{
    m_Expeditions.at(area).heroes.push_back(hero);
    if (post == Post::Yes)
        Sync().InsertExplorationHero(area, hero);
}

void PlayerMgr::RemoveExplorationHero(int area, int position)
{
    const int hero = GetExplorationHero(area, position);
    std::vector<int>& heroes = m_Expeditions[area].heroes;
    heroes.erase(heroes.begin() + position);
    Sync().DeleteExplorationHero(area, hero);
}

bool PlayerMgr::CheckExplorationHero(int hero) const
{
    return std::ranges::none_of(m_Expeditions,
                                [hero](const Expedition& party) { return Contains(party.heroes, hero); });
}

void PlayerMgr::ExplorationCheck()
{
    const double bestStage = GetAchievementValue(AchievementCategory::Permanent, AchievementType::BestStage);
    const double now = SystemMgr::GetTimestamp();
    m_ExplorationCheck = false;
    for (int area = 0; area < std::ssize(m_Expeditions) && !m_ExplorationCheck; ++area) {
        const double endTime = m_Expeditions[area].endTime;
        m_ExplorationCheck = endTime < 0 ? bestStage >= Tables().GetExplorationStage(area) : endTime < now;
    }
}

}  // namespace game
