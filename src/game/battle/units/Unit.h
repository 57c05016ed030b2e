#pragma once

#include "game/battle/DamageParam.h"
#include "game/battle/units/ActiveBuffs.h"
#include "game/core/SingleTon.h"
#include "game/player/PlayerTypes.h"
#include "game/tables/heroes/SkillTable.h"
#include "game/tables/items/ArtifactTable.h"

#include <span>

namespace engine {
class ClipPlayer;
class NavAgent;
}  // namespace engine

namespace game {

struct OwnedArtifact;

enum class Side { Hero, Enemy };

constexpr std::string_view NameOf(Side side)
{
    return side == Side::Hero ? "Hero" : "Enemy";
}

// The sources from which a buff total is summed.
enum class GetBuffAbilityFlag {
    Nothing,
    PassiveSkill = 1,
    ActiveSkill = 2,
    PartyEffect = 4,
    PlayerSkill = 8,
    All = 15
};

constexpr GetBuffAbilityFlag Without(GetBuffAbilityFlag flags, GetBuffAbilityFlag removed)
{
    return static_cast<GetBuffAbilityFlag>(static_cast<int>(flags) & ~static_cast<int>(removed));
}

// A fighter of either side: a slot of the scene that a mode binds to a row of the Hero table. It chases,
// strikes and casts one action at a time, and decides anew in BattleStart whenever an action ends. Heroes,
// enemies and the modes differ through the hooks at the end of the class.
class Unit : public Component {
public:
    enum class NPCState { Idle, Ready, Walk, Find, Attack, AutoSkill, ActiveSkill, Dead };

    struct Rank {
        int lv = 0;
        int grade = 0;
        int awaken = 0;
    };

    // What the account behind a unit adds to its hit points, attack and defence.
    struct AccountBonus {
        float lvRate = 0;
        float collection = 0;  // per mille
        float gradeSum = 0;
    };

    // ---- Who it is (Unit.cpp)

    void Awake() override;
    void Update() override;

    Side GetSide() const { return m_Side; }
    int GetSlotNum() const { return m_SlotNum; }
    void SetSlotNum(int slot) { m_SlotNum = slot; }
    // -1 while the slot is empty.
    int GetTableID() const { return m_TableNum; }
    int GetLV() const { return m_TableNum < 0 ? -1 : m_Rank.lv; }
    int GetGrade() const { return m_Rank.grade; }
    int GetAwaken() const { return m_Rank.awaken; }
    int GetSkillID() const { return m_SkillID; }
    NPCState GetState() const { return m_NPCState; }
    Unit* GetTarget() const { return m_Target.Get(); }
    float GetHeight() const { return m_Height; }

    void SetAgent(bool on);
    void IdleStart();
    void ReadyStart();
    void WalkStart(Vec3 destination);
    void DeadStart();

    // ---- Stats, buffs and cooldowns (UnitStats.cpp); worked out at every read

    float GetGradeRate() const;
    virtual double GetMaxHP() const;
    // What active buffs add. It counts in both the maximum and the remainder.
    double GetAddedHP() const;
    double GetRemainHP() const { return m_RemainHP + GetAddedHP(); }
    double GetHPShare() const;
    double GetNormalAttackDamage() const;
    double GetDefense() const;
    bool GetIsCritical() const;
    float GetCriticalAtkPercent() const;
    double GetPeneration() const;
    double GetHitRate() const;
    virtual double GetAvoid() const;

    float GetTotalBuffAbilityValue(AbilityType type, GetBuffAbilityFlag flags) const;
    float GetTotalBuffAbilityRate(AbilityType type, GetBuffAbilityFlag flags) const;
    // Whether an active buff or one of its own passive skills gives it this ability.
    bool GetApplyBuff(AbilityType type) const;
    // What the passive skills of the ally in that slot give this unit.
    AbilityValues& PassiveBuffFrom(int slot) { return m_PassiveBuff.at(slot); }

    // Cooldowns run on the device's clock, whatever the game's speed.
    void ApplySkillCool(float percent);
    void ApplyAutoSkillCool(float percent);
    int GetSkillCoolSec() const;
    float GetSkillCoolPercent() const;

    // ---- Actions (UnitActions.cpp)

    // The decision: the active skill, the automatic skill, an attack, or else a search for a target.
    void BattleStart();
    void FindStart();
    bool AttackCheck() const;
    void AttackStart();
    bool AutoSkillCheck() const;
    void AutoSkillStart();
    virtual bool ActiveSkillCheck() const;
    // Makes this unit the battle's one caster and shows it in close-up.
    void ActiveSkillStart();

    // ---- Hits (UnitHits.cpp)

    void SetDamage(const DamageParam& hit);
    // Receives the hit within the next half second, so that a skill's blows patter rather than land as one.
    void SetSkillEffect(const DamageParam& hit);
    void SendSkillDamage(SkillTarget target, const DamageParam& hit, bool scattered);

protected:
    explicit Unit(Side side) : m_Side(side) {}

    // Binds the slot to a character, who joins the fight with a fresh model; -1 empties and hides it.
    void Bind(int character);
    // Takes the rank and the stats that go with it, and drops the active buffs.
    virtual void SetStatus();
    virtual void Dead();

    // The maximum with every bonus, which is a hero's.
    double GetBoostedMaxHP() const;
    // What the first so many lines of a worn artifact give this unit.
    float GetArtifactAbility(const OwnedArtifact& artifact, AbilityType type, int lines) const;

    // ---- Hooks

    virtual Rank GetRank() const = 0;
    virtual AccountBonus GetAccountBonus() const { return {}; }
    virtual float GetTotalEquipAbility(AbilityType /*type*/) const { return 0; }
    virtual std::span<const AbilityValues> GetPartyBuffs() const;
    // The sources that count towards a stat.
    virtual GetBuffAbilityFlag GetBuffSources(AbilityType /*type*/) const { return GetBuffAbilityFlag::All; }
    virtual float GetCoolDown(int skill) const;
    // The share of their cooldowns after which the first skills of a battle are ready.
    virtual float GetFirstCoolShare() const = 0;
    // Whether it starts its active skill without a tap.
    virtual bool CastsByItself() const { return false; }
    // The awakening by which the automatic skill is unlocked.
    virtual int GetAutoSkillAwaken() const { return m_Rank.awaken; }
    virtual void OnAttackDecided() {}

    double m_MaxHP = 0;     // of its level, before any bonus
    double m_RemainHP = 0;  // without what active buffs add
    Handle<Node> m_Obj;

private:
    void LoadModel();
    void SetState(NPCState state);
    float GetMotionLength() const;
    void StartAction(NPCState state, Routine action);
    // Chases the target in the state and motion that the unit has.
    void KeepChasing();
    void BattleStop();
    void StopAgent();
    // At once.
    void FaceTarget();
    Routine Ready();
    Routine Walk();

    bool IsServedBy(ArtifactTarget target, int value) const;
    float GetBonus(AbilityType type) const;
    double Boost(double base, AbilityType rate, AbilityType value, GetBuffAbilityFlag sources, int perGrade) const;
    void SetActiveBuff(int skill, float seconds);
    void ApplyActiveBuff();
    void CheckActiveBuff();

    bool IsTargetInRange() const;
    void BeginCast(int skill);
    void EndCast();
    Routine Find();
    Routine Attack();
    Routine AutoSkill();
    Routine ActiveSkill();

    DamageParam MakeHit(int skill, DamageSource source) const;
    std::vector<Unit*> GetReceivers(SkillTarget target);
    void TakeBlow(const DamageParam& hit, double amount);
    void TakeHeal(double amount);
    void TakeTaunt(const DamageParam& hit, double chance);
    Routine ReceiveLater(DamageParam hit);

    Side m_Side;
    int m_SlotNum = 0;
    int m_TableNum = -1;
    Rank m_Rank;
    int m_SkillID = -1;
    int m_AutoSkillID = -1;
    double m_SkillCool = 0;
    double m_AutoSkillCool = 0;
    std::array<AbilityValues, PartySize> m_PassiveBuff;
    ActiveBuffs m_ActiveBuff;

    NPCState m_NPCState = NPCState::Idle;
    float m_Height = 0;
    Handle<Unit> m_Target;
    Handle<NavAgent> m_Agent;
    Handle<ClipPlayer> m_Animation;
};

// What an account's level adds to the stats of its heroes.
constexpr float PlayerLvRate(int lv)
{
    return static_cast<float>(lv) * 0.05f;
}

}  // namespace game
