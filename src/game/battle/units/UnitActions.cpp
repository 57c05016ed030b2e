/*
 * Runs a unit's fight as a loop of actions. BattleStart picks the next one in a fixed priority:
 * active skill, auto skill, normal attack, then a search for a target. The attack and skill
 * routines wait out their time and call BattleStart again, so the loop goes on until the unit is
 * dead or FindStart finds no target. They share m_Target, which may die during a wait, so Attack
 * and AutoSkill test it again before they hit.
 */
#include "engine/scene/NavAgent.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/Layers.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/effects/HitMgr.h"
#include "game/battle/units/Unit.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr int AutoSkillAwaken = 2;

}  // namespace

void Unit::BattleStart()
{
    if (m_NPCState == NPCState::Dead)
        return;
    if (CastsByItself() && ActiveSkillCheck()) {
        ActiveSkillStart();
    } else if (AutoSkillCheck()) {
        AutoSkillStart();
    } else if (AttackCheck()) {
        OnAttackDecided();
        AttackStart();
    } else {
        FindStart();
    }
}

void Unit::FindStart()
{
    m_Target = Units().FindTarget(*this);
    if (m_Target) {
        StartAction(NPCState::Find, Find());
        return;
    }
    BattleStop();
    IdleStart();
}

Routine Unit::Find()
{
    // The destination is set anew each frame because the target may move. The loop ends either in
    // range or without a living target, and the test after it tells the two apart.
    while (AttackCheck() && !IsTargetInRange()) {
        m_Agent->SetDestination(m_Target->GetNode().Position());
        co_await NextFrame();
    }
    if (AttackCheck())
        BattleStart();
    else
        FindStart();
}

bool Unit::AttackCheck() const
{
    return m_Target && m_Target->m_NPCState != NPCState::Dead;
}

bool Unit::IsTargetInRange() const
{
    return AttackCheck() &&
           glm::distance(GetNode().Position(), m_Target->GetNode().Position()) <= Tables().GetRange(m_TableNum);
}

void Unit::AttackStart()
{
    // Out of reach, the chase goes on in the state that the unit is in.
    if (!IsTargetInRange()) {
        KeepChasing();
        return;
    }
    FaceTarget();
    StopAgent();
    StartAction(NPCState::Attack, Attack());
}

Routine Unit::Attack()
{
    const float length = GetMotionLength();
    // The table's delay is a share of the motion: with a length of 1.2 and a share of 0.5, the
    // blow lands after 0.6 seconds and the other 0.6 are waited out below.
    const float windUp = length * Tables().GetNormalHitDelay(m_TableNum);
    co_await Seconds(windUp);
    if (Battle().IsMainRoad())
        HitMgr::Instance()->CreateHit(GetNode(), NameOf(m_Side), Tables().GetHeroHit(m_TableNum));
    if (IsTargetInRange()) {
        PlayEffectSound(Tables().GetNormalHitSound(m_TableNum));
        m_Target->SetDamage(MakeHit(-1, DamageSource::Normal));
    }
    co_await Seconds(length - windUp);
    BattleStart();
}

bool Unit::AutoSkillCheck() const
{
    // The last test is strict: at a timestamp equal to m_AutoSkillCool the auto skill still waits,
    // whereas ActiveSkillCheck accepts equality.
    return m_AutoSkillID >= 0 && AttackCheck() && !Units().GetActiveSkill() &&
           GetAutoSkillAwaken() >= AutoSkillAwaken && m_AutoSkillCool < SystemMgr::GetTimestamp();
}

void Unit::BeginCast(int skill)
{
    StopAgent();
    Effects().CreateSkillEffect(GetNode(), Tables().GetSkillCastEffect(skill));
    PlayEffectSound(Tables().GetSkillCastSound(skill));
}

void Unit::AutoSkillStart()
{
    BeginCast(m_AutoSkillID);
    // The cooldown counts from the start of the cast, so an interrupted cast still costs all of
    // it.
    ApplyAutoSkillCool(1);
    StartAction(NPCState::AutoSkill, AutoSkill());
}

Routine Unit::AutoSkill()
{
    const float length = GetMotionLength();
    const float windUp = length * Tables().GetSkillHitDelay(m_AutoSkillID);
    co_await Seconds(windUp);
    // A living target must be in reach even for a skill that goes to the unit's own side.
    if (IsTargetInRange())
        SendSkillDamage(Tables().GetSkillTarget(m_AutoSkillID), MakeHit(m_AutoSkillID, DamageSource::Auto), false);
    co_await Seconds(length - windUp);
    BattleStart();
}

bool Unit::ActiveSkillCheck() const
{
    return m_SkillID >= 0 && Battle().GetState() == GameState::Battle && m_SkillCool <= SystemMgr::GetTimestamp() &&
           Units().GetFightingCnt(Opposite(m_Side)) > 0 && !Units().GetActiveSkill() && GetRemainHP() > 0;
}

void Unit::ActiveSkillStart()
{
    if (Tables().GetSkillTarget(m_SkillID) == SkillTarget::Foe && !AttackCheck())
        m_Target = Units().FindTarget(*this);
    FaceTarget();
    if (m_Side == Side::Hero)
        PlayVoice(Tables().GetHeroSkillVoice(m_TableNum));
    BeginCast(m_SkillID);
    ApplySkillCool(1);
    StartAction(NPCState::ActiveSkill, ActiveSkill());
}

Routine Unit::ActiveSkill()
{
    Units().SetActiveSkill(this);
    GetNode().SetLayerRecursively(Layer::Caster);
    BattleCamera().SetFocus(*this);
    co_await Seconds(Tables().GetSkillEffectPlayTime(m_SkillID));

    Effects().CreateSkillEffect(GetNode(), Tables().GetSkillShotEffect(m_SkillID));
    PlayEffectSound(Tables().GetSkillShotSound(m_SkillID));
    SendSkillDamage(Tables().GetSkillTarget(m_SkillID), MakeHit(m_SkillID, DamageSource::Active), true);
    // This must come before BattleStart, since both skill checks refuse while there is a caster,
    // even if it is this unit.
    EndCast();
    BattleStart();
}

// Whatever stops the action ends the cast too: while there is a caster, every other hit is dropped.
void Unit::EndCast()
{
    // Another unit's cast must go on, and a second call does nothing.
    if (Units().GetActiveSkill() != this)
        return;
    Units().SetActiveSkill(nullptr);
    GetNode().SetLayerRecursively(Node::DefaultLayer);
    BattleCamera().EndCloseUp();
}

}  // namespace game
