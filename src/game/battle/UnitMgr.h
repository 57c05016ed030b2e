#pragma once

#include "game/battle/units/EnemyMgr.h"
#include "game/battle/units/HeroMgr.h"

namespace game {

enum class Formation { Wide, Tight };

// The units of one battle scene: its fixed slots, those that are fighting now, and the one that is casting.
// Lists are handed out as copies, because deaths and target searches change them in mid-loop.
class UnitMgr final : public SingleTon<UnitMgr> {
public:
    static constexpr int FormationSize = 8;

    // The slots are the units below its node, and are numbered in that order.
    void Awake() override;

    int GetHeroMgrCnt() const { return static_cast<int>(m_HeroMgr.size()); }
    HeroMgr& GetHeroMgr(int slot) const { return *m_HeroMgr.at(slot); }
    int GetEnemyMgrCnt() const { return static_cast<int>(m_EnemyMgr.size()); }
    EnemyMgr& GetEnemyMgr(int slot) const { return *m_EnemyMgr.at(slot); }

    std::vector<Unit*> GetFighting(Side side) const { return List(side); }
    int GetFightingCnt(Side side) const { return static_cast<int>(List(side).size()); }
    int GetHeroListCnt() const { return GetFightingCnt(Side::Hero); }
    int GetEnemyListCnt() const { return GetFightingCnt(Side::Enemy); }
    HeroMgr& GetHeroList(int position) const { return static_cast<HeroMgr&>(*m_HeroList.at(position)); }
    EnemyMgr& GetEnemyList(int position) const { return static_cast<EnemyMgr&>(*m_EnemyList.at(position)); }
    bool AreHeroesIdle() const;
    void Join(Unit& unit);
    void Leave(const Unit& unit);

    // A taunting foe if there is one, and the nearest. It leaves the foes' list sorted that way.
    Unit* FindTarget(const Unit& seeker);
    // Has the fighting hero of that character take a new rank, without refilling its health.
    void SetStatus(int character);

    // Offsets from a zone's centre, drawn at random until they are laid out anew.
    void SetHeroPosition();
    Vec3 GetHeroPosition();
    void SetEnemyPosition(Formation formation);
    Vec3 GetEnemyPosition();

    // The centre of the party, and the greatest distance within it.
    Vec3 GetCameraPosition(Vec3 fallback) const;
    float GetCameraDistance() const;

    Unit* GetActiveSkill() const { return m_ActiveSkill.Get(); }
    void SetActiveSkill(Unit* caster) { m_ActiveSkill = caster; }
    bool GetTempleSkill() const { return m_TempleSkillOn; }
    void SetTempleSkill(bool on) { m_TempleSkillOn = on; }

private:
    const std::vector<Unit*>& List(Side side) const { return side == Side::Hero ? m_HeroList : m_EnemyList; }
    std::vector<Unit*>& List(Side side) { return side == Side::Hero ? m_HeroList : m_EnemyList; }

    // The units stand below this component's node, so they last as long as it does.
    std::vector<HeroMgr*> m_HeroMgr;
    std::vector<EnemyMgr*> m_EnemyMgr;
    std::vector<Unit*> m_HeroList;
    std::vector<Unit*> m_EnemyList;
    std::vector<Vec3> m_HeroPosition;
    std::vector<Vec3> m_EnemyPosition;
    Handle<Unit> m_ActiveSkill;
    bool m_TempleSkillOn = false;
};

// In a battle scene. Elsewhere UnitMgr::Instance() is null.
inline UnitMgr& Units()
{
    return *UnitMgr::Instance();
}

constexpr Side Opposite(Side side)
{
    return side == Side::Hero ? Side::Enemy : Side::Hero;
}

}  // namespace game
