#include "engine/base/Lists.h"
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Per mille.
constexpr int FairyGoldPerRebirth = 500;
constexpr int MaxFairyGoldFromRebirths = 10000;

}  // namespace

void PlayerMgr::SelectFairy(int fairy)
{
    m_Fairy.selected = fairy;
    Sync().UpdatePlayerFairy();
}

int PlayerMgr::FairyLvAfter(int levels) const
{
    return std::clamp(m_Fairy.lv + levels, 0, Tables().GetFairyMaxLv());
}

void PlayerMgr::AddFairyLv(int levels)
{
    const int before = std::exchange(m_Fairy.lv, FairyLvAfter(levels));
    Sync().UpdatePlayerFairyLv();
    CountProgress(AchievementType::FairyLevelUps, m_Fairy.lv - before);
    BeatBest(AchievementCategory::Permanent, AchievementType::BestFairyLv, m_Fairy.lv);
}

void PlayerMgr::ResetFairyLv()
{
    m_Fairy.lv = static_cast<int>(GetPlayerSkillBuff(AbilityType::RebirthFairyLV));
    Sync().UpdatePlayerFairyLv();
}

bool PlayerMgr::GetFairyIsMaxLv() const
{
    return m_Fairy.lv >= Tables().GetFairyMaxLv();
}

float PlayerMgr::FairyDiscount(AbilityType ability) const
{
    return GetPlayerSkillBuff(ability) / PerMille + GetFairySkillBuff(ability) / PerMille;
}

double PlayerMgr::GetFairyLvUpCost(int levels) const
{
    double sum = 0;
    for (int lv = m_Fairy.lv, end = FairyLvAfter(levels); lv < end; ++lv)
        sum += Tables().GetFairyLvUpCost(lv);
    return sum - sum * FairyDiscount(AbilityType::ReduceFairyLvUpCostRate);
}

void PlayerMgr::StartFairyWork()
{
    m_Fairy.workTime = SystemMgr::GetTimestamp();
    Sync().UpdatePlayerFairyWork();
}

double PlayerMgr::GetFairyTime() const
{
    const float share = 1 - FairyDiscount(AbilityType::ReduceFairyTimeRate);
    const double seconds = static_cast<double>(Tables().GetFairyTime(m_Fairy.lv)) * share;
    return seconds <= 1 ? 1 : std::trunc(seconds * 100) / 100;
}

double PlayerMgr::GetFairyReward() const
{
    if (m_Fairy.lv < 0)
        return 0;
    const int rebirths = std::min(MaxFairyGoldFromRebirths, FairyGoldPerRebirth * m_Progress.resurrection);
    const float rate =
        (GetPlayerSkillBuff(AbilityType::AddGetFairyGoldRate) + (static_cast<float>(rebirths) + PerMille)) / PerMille;
    return RoundEven(Tables().GetFairyReward(m_Fairy.lv) * rate);
}

double PlayerMgr::GetFairyRewardPerSecond() const
{
    return m_Fairy.lv < 0 ? 0 : RoundEven(GetFairyReward() / GetFairyTime());
}

bool PlayerMgr::GetHasFairyAlbum(int fairy) const
{
    return Contains(m_Fairy.album, fairy);
}

void PlayerMgr::SetFairyAlbum(int fairy)
{
    if (!GetHasFairyAlbum(fairy))
        m_Fairy.album.push_back(fairy);
}

bool PlayerMgr::MeetsFairyRequirement(int fairy) const
{
    const int needed = Tables().GetFairyRequirementValue(fairy);
    switch (Tables().GetFairyRequirementType(fairy)) {
    case FairyRequirement::Rebirths: return m_Progress.resurrection >= needed;
    case FairyRequirement::Stage: return m_Progress.stage + 1 >= needed;
    case FairyRequirement::ColosseumWins: return m_Colosseum.wins >= needed;
    }
    return false;
}

void PlayerMgr::AutoCollectFairy()
{
    const size_t before = m_Fairy.album.size();
    for (int fairy = 0; fairy < Tables().GetFairyAlbumCount(); ++fairy) {
        if (MeetsFairyRequirement(fairy))
            SetFairyAlbum(fairy);
    }
    UpdateFairySkillBuff();
    if (m_Fairy.album.size() > before)
        Sync().UpdateFairyAlbum();
}

void PlayerMgr::UpdateFairySkillBuff()
{
    m_Fairy.buffs = {};
    for (const int fairy : m_Fairy.album)
        m_Fairy.buffs.Add(Tables().GetFairySkillAbilityType(fairy), Tables().GetFairySkillAbilityValue(fairy));
}

}  // namespace game
