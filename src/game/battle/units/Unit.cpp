#include "game/battle/units/Unit.h"

#include "engine/scene/ClipPlayer.h"
#include "engine/scene/NavAgent.h"
#include "game/battle/UnitMgr.h"
#include "game/battle/Yaw.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

// A unit does one thing at a time, so every action runs under this name and replaces the one before.
constexpr std::string_view Action = "Action";

// In the order of NPCState.
constexpr auto Clips =
    std::to_array<std::string_view>({"Idle", "Ready", "Walk", "Walk", "Attack", "Skill2", "Skill1", "Dead"});

constexpr float BlendSeconds = 0.08f;
constexpr float ArrivalDistance = 0.1f;

// The widest body still lets a swordsman stand within reach of its centre.
constexpr float RadiusPerHeight = 0.27f;
constexpr float LeastRadius = 0.21f;
constexpr float GreatestRadius = 0.36f;
// Heroes keep this far from each other, so that the party reads as four figures and not as a knot. From foes
// only the bodies' radii keep them, which leaves a swordsman within reach.
constexpr int PartyBand = 1;
constexpr float PartySpacing = 0.75f;

constexpr int ActiveSkillSlot = 0;
constexpr int AutoSkillSlot = 2;
constexpr int UltimateSkillSlot = 4;
constexpr int UltimateAwaken = 4;

}  // namespace

void Unit::Awake()
{
    m_Agent = GetNode().Get<NavAgent>();
    SetAgent(false);
}

void Unit::Update()
{
    if (m_Obj)
        CheckActiveBuff();
}

void Unit::Bind(int character)
{
    BattleStop();
    if (m_Obj)
        m_Obj->Destroy();
    m_Target = nullptr;
    m_NPCState = NPCState::Idle;
    m_TableNum = character;
    GetNode().SetActive(character >= 0);
    if (character < 0) {
        Units().Leave(*this);
        return;
    }

    Units().Join(*this);
    SetAgent(true);
    SetStatus();
    ApplySkillCool(GetFirstCoolShare());
    ApplyAutoSkillCool(GetFirstCoolShare());
    LoadModel();
}

void Unit::LoadModel()
{
    m_Obj = ResourceMgr::GetPrefab("hero", m_TableNum, GetNode());
    // A projectile knows its own side by the name of what it touches.
    m_Obj->SetName(std::string(NameOf(m_Side)));
    m_Animation = m_Obj->GetInChildren<ClipPlayer>();
    m_Height = m_Obj->At("Top").LocalPosition().y;
    m_Agent->SetRadius(std::clamp(m_Height * RadiusPerHeight, LeastRadius, GreatestRadius));
    m_Agent->SetBand(m_Side == Side::Hero ? PartyBand : 0, PartySpacing);
}

void Unit::SetStatus()
{
    m_Rank = GetRank();
    m_SkillID = Tables().GetSkillID(m_TableNum, m_Rank.awaken < UltimateAwaken ? ActiveSkillSlot : UltimateSkillSlot);
    m_AutoSkillID = Tables().GetSkillID(m_TableNum, AutoSkillSlot);
    m_ActiveBuff = {};
}

void Unit::SetState(NPCState state)
{
    m_NPCState = state;
    if (m_Animation)
        m_Animation->CrossFade(Clips[static_cast<size_t>(state)], BlendSeconds);
}

float Unit::GetMotionLength() const
{
    return m_Animation->Length(Clips[static_cast<size_t>(m_NPCState)]);
}

void Unit::StartAction(NPCState state, Routine action)
{
    BattleStop();
    SetState(state);
    StartRoutine(Action, std::move(action));
}

void Unit::KeepChasing()
{
    StartRoutine(Action, Find());
}

void Unit::BattleStop()
{
    StopRoutine(Action);
    EndCast();
}

void Unit::SetAgent(bool on)
{
    m_Agent->SetEnabled(on);
}

void Unit::StopAgent()
{
    m_Agent->SetDestination(GetNode().Position());
}

void Unit::FaceTarget()
{
    if (!AttackCheck())
        return;
    const Vec3 way = m_Target->GetNode().Position() - GetNode().Position();
    GetNode().SetRotation(FromEuler({0, YawOf(way), 0}));
}

void Unit::IdleStart()
{
    StopAgent();
    SetState(NPCState::Idle);
}

void Unit::ReadyStart()
{
    StartAction(NPCState::Ready, Ready());
}

Routine Unit::Ready()
{
    co_await Seconds(GetMotionLength());
    IdleStart();
}

void Unit::WalkStart(Vec3 destination)
{
    m_Agent->SetDestination(destination);
    StartAction(NPCState::Walk, Walk());
}

Routine Unit::Walk()
{
    while (glm::distance(GetNode().Position(), m_Agent->Destination()) > ArrivalDistance)
        co_await NextFrame();
    IdleStart();
}

void Unit::DeadStart()
{
    if (m_NPCState == NPCState::Dead)
        return;
    BattleStop();
    StopAllRoutines();
    SetState(NPCState::Dead);
    Dead();
}

void Unit::Dead()
{
    m_Target = nullptr;
    m_ActiveBuff = {};
    m_RemainHP = 0;
    SetAgent(false);
    Units().Leave(*this);
    // The slot is free at once, while the body is still seen to fall.
    if (m_Obj)
        Effects().LayToRest(*m_Obj, GetMotionLength());
    m_Obj = nullptr;
    m_Animation = nullptr;
}

}  // namespace game
