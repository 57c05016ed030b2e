/*
 * Keeps track of who fights in the battle and where they stand. Awake collects the slots from the
 * child nodes, while Join and Leave maintain a list for each side, which targeting, idle checks
 * and camera framing read. Positions come from two lists of offsets that SetHeroPosition and
 * SetEnemyPosition fill and each draw shortens, so a fill has to come before the first draw.
 */
#include "game/battle/UnitMgr.h"

#include "engine/base/Lists.h"
#include "engine/device/Random.h"

namespace game {

namespace {

constexpr float HeroSpread = 0.3f;

// How far from the centre the enemies stand, along each axis.
struct Spread {
    float axis = 0;
    float diagonal = 0;
};

// A diagonal of 1 puts a unit 1.41 from the centre, just inside the 1.5 of those on the axes.
constexpr Spread WideSpread{.axis = 1.5f, .diagonal = 1};
constexpr Spread TightSpread{.axis = 1, .diagonal = 0.5f};

// Four on the axes and four on the diagonals.
std::vector<Vec3> Ring(Spread spread)
{
    const auto [axis, diagonal] = spread;
    return {{0, 0, -axis},
            {0, 0, axis},
            {-axis, 0, 0},
            {axis, 0, 0},
            {-diagonal, 0, -diagonal},
            {diagonal, 0, -diagonal},
            {diagonal, 0, diagonal},
            {-diagonal, 0, diagonal}};
}

// Removes what it returns, so that no offset is drawn twice. The list must not be empty: one fill
// serves four heroes or eight enemies.
Vec3 Draw(std::vector<Vec3>& offsets)
{
    const int index = Dice().Range(0, static_cast<int>(offsets.size()));
    const Vec3 offset = offsets.at(index);
    offsets.erase(offsets.begin() + index);
    return offset;
}

}  // namespace

void UnitMgr::Awake()
{
    m_HeroMgr = GetNode().GetAllInChildren<HeroMgr>();
    m_EnemyMgr = GetNode().GetAllInChildren<EnemyMgr>();
    for (int slot = 0; slot < GetEnemyMgrCnt(); ++slot)
        m_EnemyMgr[slot]->SetSlotNum(slot);
}

bool UnitMgr::AreHeroesIdle() const
{
    // An empty list counts as idle too, since all_of is true for it.
    return std::ranges::all_of(m_HeroList, [](const Unit* hero) { return hero->GetState() == Unit::NPCState::Idle; });
}

void UnitMgr::Join(Unit& unit)
{
    std::vector<Unit*>& list = List(unit.GetSide());
    // A unit that joins twice is listed once, so the counts and the camera's average stay right.
    if (!Contains(list, &unit))
        list.push_back(&unit);
}

void UnitMgr::Leave(const Unit& unit)
{
    std::erase(List(unit.GetSide()), &unit);
}

Unit* UnitMgr::FindTarget(const Unit& seeker)
{
    std::vector<Unit*>& foes = List(Opposite(seeker.GetSide()));
    const Vec3 from = seeker.GetNode().Position();
    // Since false sorts before true, the check is negated: a taunting foe 5 away, (false, 5),
    // comes before another 1 away, (true, 1). Equals keep their order.
    std::ranges::stable_sort(foes, {}, [&](const Unit* foe) {
        return std::pair(!foe->GetApplyBuff(AbilityType::Provocation), glm::distance(from, foe->GetNode().Position()));
    });
    return foes.empty() ? nullptr : foes.front();
}

void UnitMgr::SetStatus(int character)
{
    for (HeroMgr* hero : m_HeroMgr) {
        if (hero->GetTableID() == character && Contains(m_HeroList, hero)) {
            hero->SetStatus();
            hero->InitHP(false);
        }
    }
}

void UnitMgr::SetHeroPosition()
{
    m_HeroPosition = {{-HeroSpread, 0, -HeroSpread},
                      {HeroSpread, 0, HeroSpread},
                      {-HeroSpread, 0, HeroSpread},
                      {HeroSpread, 0, -HeroSpread}};
}

Vec3 UnitMgr::GetHeroPosition()
{
    return Draw(m_HeroPosition);
}

void UnitMgr::SetEnemyPosition(Formation formation)
{
    m_EnemyPosition = Ring(formation == Formation::Wide ? WideSpread : TightSpread);
}

Vec3 UnitMgr::GetEnemyPosition()
{
    return Draw(m_EnemyPosition);
}

Vec3 UnitMgr::GetCameraPosition(Vec3 fallback) const
{
    // Guards the division below, which would otherwise be by zero.
    if (m_HeroList.empty())
        return fallback;
    Vec3 sum(0);
    for (const Unit* hero : m_HeroList)
        sum += hero->GetNode().LocalPosition();
    return sum / static_cast<float>(m_HeroList.size());
}

float UnitMgr::GetCameraDistance() const
{
    // Stays 0 for a party of one or none, as a hero's distance to itself is 0.
    float widest = 0;
    for (const Unit* one : m_HeroList) {
        for (const Unit* other : m_HeroList)
            widest = std::max(widest, glm::distance(one->GetNode().LocalPosition(), other->GetNode().LocalPosition()));
    }
    return widest;
}

}  // namespace game
