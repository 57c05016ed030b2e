/*
 * Handles the player's skill levels with the buffs they add up to, and the temple's grade and
 * cooldown. Buffs are a stored sum, so a level change shows in them only after
 * UpdatePlayerSkillBuff has run.
 */
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

constexpr double TempleCooldown = 50;
// The offerings that temple grades 1 to 5 take.
constexpr std::array TempleGradeOfferings{12, 21, 29, 35, 38};

}  // namespace

int PlayerMgr::GetPlayerSkillIDX(int ordinal)
{
    for (int skill = 0; skill < Tables().GetPlayerSkillCount(); ++skill) {
        // The ordinal counts down only on skills with a rebirth count of 0 or more. With counts 0,
        // -1, 3, ordinal 1 gives skill 2.
        if (Tables().GetPlayerSkillRebirthCount(skill) >= 0 && ordinal-- == 0)
            return skill;
    }
    return -1;
}

void PlayerMgr::AddPlayerSkillEnchant(int skill, int levels)
{
    m_Skills.levels.at(skill) += levels;
    Sync().UpdatePlayerSkill(skill);
}

bool PlayerMgr::GetPlayerSkillIsMaxEnchant(int skill) const
{
    return GetPlayerSkillEnchant(skill) >= Tables().GetPlayerSkillMaxEnchant(skill);
}

int PlayerMgr::GetPlayerSkillEnchantTotalPriceValue(int skill) const
{
    return Tables().GetPlayerSkillEnchantTotalPriceValue(skill, GetPlayerSkillEnchant(skill) + 1);
}

void PlayerMgr::UpdatePlayerSkillBuff()
{
    // Cleared first, or values from the previous run would remain in the sum.
    m_Skills.buffs = {};
    for (int skill = 0; skill < std::ssize(m_Skills.levels); ++skill) {
        if (const int level = m_Skills.levels[skill]; level >= 0)
            m_Skills.buffs.Add(Tables().GetPlayerSkillAbilityType(skill),
                               Tables().GetPlayerSkillAbilityTotalValue(skill, level));
    }
}

void PlayerMgr::SetTemple(int temple, Post post)
{
    m_Progress.temple = temple;
    if (post == Post::Yes)
        Sync().UpdatePlayerTemple();
}

int PlayerMgr::GetTempleGrade(int temple) const
{
    if (temple < 0)
        return 0;
    const double offered = GetResource(Tables().GetTempleResource(temple));
    // The grade is the number of thresholds reached: 30 offered passes 12, 21 and 29, giving grade
    // 3.
    return static_cast<int>(
        std::ranges::count_if(TempleGradeOfferings, [offered](int needed) { return offered >= needed; }));
}

void PlayerMgr::SetTempleCool()
{
    m_TempleCool = SystemMgr::GetTimestamp() + TempleCooldown;
}

double PlayerMgr::GetTempleCoolPer() const
{
    // Runs from 1 down to 0 and turns negative afterwards; 10 seconds left gives 0.2.
    return (m_TempleCool - SystemMgr::GetTimestamp()) / TempleCooldown;
}

}  // namespace game
