/*
 * Feeds the hooks of Unit from the player's account: rank, bonuses, artifacts, party buffs and
 * cooldowns. SetHero binds the slot, and Bind calls back into SetStatus, which shares out the
 * passive skills that Dead withdraws. Hit points are set apart from this, by InitHP.
 */
#include "game/battle/units/HeroMgr.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/units/Aura.h"
#include "game/battle/units/PassiveSkills.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

constexpr float ShortestCoolDown = 1;

}  // namespace

void HeroMgr::SetHero(int slot)
{
    // The number must be set before Bind, because the passive skills given out during it are filed
    // under this slot.
    SetSlotNum(slot);
    Bind(Player().GetHeroSlot(slot, GetPartyKind()));
    if (m_Obj)
        ShowAwakening(*m_Obj, GetAwaken());
}

void HeroMgr::SetStatus()
{
    Unit::SetStatus();
    SetPassiveSkill(*this);
}

void HeroMgr::InitHP(bool fill)
{
    // The bare figure of the level; GetMaxHP adds the bonuses. Without `fill` only this changes,
    // and the remainder keeps its old value.
    m_MaxHP = Tables().GetTotalHP(GetTableID(), GetLV());
    if (fill)
        m_RemainHP = GetMaxHP();
}

void HeroMgr::Dead()
{
    // Must run before Unit::Dead, which takes the hero out of the fighting units that this goes
    // through.
    ResetPassiveSkill(*this);
    Unit::Dead();
    if (Speaks())
        Battle().CheckCheerupVoice();
}

int HeroMgr::GetFightLv() const
{
    return Player().GetHeroLv(GetTableID());
}

int AccountLvHeroMgr::GetFightLv() const
{
    return Player().GetLv();
}

Unit::Rank HeroMgr::GetRank() const
{
    const int hero = GetTableID();
    return {.lv = GetFightLv(), .grade = Player().GetHeroGrade(hero), .awaken = Player().GetHeroAwaken(hero)};
}

Unit::AccountBonus HeroMgr::GetAccountBonus() const
{
    const PlayerMgr& player = Player();
    return {.lvRate = PlayerLvRate(player.GetLv()),
            .collection = player.GetHeroCollectionBuff(),
            .gradeSum = player.GetHeroGradeBuff()};
}

float HeroMgr::GetTotalEquipAbility(AbilityType type) const
{
    float total = 0;
    for (const OwnedArtifact& artifact : Player().GetArtifacts()) {
        if (artifact.equip > 0)
            total += GetArtifactAbility(artifact, type, ArtifactAbilitySlots);
    }
    return total;
}

std::span<const AbilityValues> HeroMgr::GetPartyBuffs() const
{
    return Player().GetParty(GetPartyKind()).buffs;
}

float HeroMgr::GetCoolDown(int skill) const
{
    constexpr AbilityType Haste = AbilityType::ReduceSkillDelayRate;
    const float reduction = GetTotalBuffAbilityRate(Haste, GetBuffSources(Haste));
    // With a reduction of 0.3, 10 seconds become 7; with 0.95 they would be 0.5 and are held at 1.
    return std::max(ShortestCoolDown, (1 - reduction) * Unit::GetCoolDown(skill));
}

bool HeroMgr::CastsByItself() const
{
    return Player().GetAutoSkill() > SystemMgr::GetTimestamp();
}

void HeroMgr::OnAttackDecided()
{
    if (Speaks())
        Battle().CheckFightVoice(*this);
}

}  // namespace game
