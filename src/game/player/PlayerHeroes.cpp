#include "engine/base/Lists.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

// The pieces that a second copy of a hero turns into, by the awakening it starts with.
constexpr std::array DuplicatePieces{10, 15, 25};
constexpr int CollectionBuffPerStep = 50;
constexpr int SummonPieces = 10;
constexpr int SummonPiecesPerAwakening = 20;

bool Matches(int wanted, int actual)
{
    return wanted == -1 || wanted == actual;
}

}  // namespace

int PlayerMgr::GetDuplicatePieces(int hero)
{
    const int awaken = Tables().GetAwaken(hero);
    return awaken >= 0 && awaken < std::ssize(DuplicatePieces) ? DuplicatePieces.at(awaken) : 0;
}

bool PlayerMgr::AddHero(int hero, HeroLog log, Post post)
{
    if (HasHero(hero)) {
        if (const int pieces = GetDuplicatePieces(hero); pieces > 0)
            AddResource(Tables().GetAwakenItem(hero), pieces);
        return false;
    }

    SetHero(hero, {.lv = 0, .grade = Tables().GetGrade(hero), .awaken = Tables().GetAwaken(hero)});
    m_Roster.fresh.push_back(hero);
    if (post == Post::Yes)
        Sync().UpdateHero(hero, log);
    CheckNewConnection();
    return true;
}

void PlayerMgr::SetHeroLv(int hero, int levels)
{
    m_Roster.heroes.at(hero).lv += levels;
    RaiseBest(AchievementType::BestHeroLv, GetHeroLv(hero));
    Sync().UpdateHero(hero, HeroLog::Changed);
}

void PlayerMgr::AddHeroGrade(int hero)
{
    ++m_Roster.heroes.at(hero).grade;
    Sync().UpdateHero(hero, HeroLog::Changed);
    CountProgress(AchievementType::HeroGradeUps);
}

void PlayerMgr::AddHeroAwaken(int hero)
{
    ++m_Roster.heroes.at(hero).awaken;
    Sync().UpdateHero(hero, HeroLog::Changed);
}

void PlayerMgr::ResetAllHeroLv()
{
    for (OwnedHero& hero : m_Roster.heroes)
        hero.lv = std::min(hero.lv, 0);
    Sync().ResetHero();
}

std::vector<int> PlayerMgr::GetHeroSkills(int hero) const
{
    std::vector<int> skills(GetHeroSkillCount(hero));
    for (int slot = 0; slot < std::ssize(skills); ++slot)
        skills[slot] = Tables().GetSkillID(hero, slot);
    return skills;
}

double PlayerMgr::GetHeroAwakenItem(int hero) const
{
    return GetResource(Tables().GetAwakenItem(hero));
}

double PlayerMgr::GetHeroUpgradeItem(int hero) const
{
    return GetResource(Tables().GetUpgradeItem(hero));
}

int PlayerMgr::GetHeroAwakenCost(int hero) const
{
    const int awaken = GetHeroAwaken(hero);
    if (awaken < 0)
        return SummonPieces + SummonPiecesPerAwakening * Tables().GetAwaken(hero);
    // This gives 30, 60, 100, 150 and 210 pieces.
    return (awaken + 3) * (5 * awaken + 10);
}

void PlayerMgr::CheckHeroUP()
{
    const CSVMgr& tables = Tables();
    for (int hero = 0; hero < std::ssize(m_Roster.heroes); ++hero) {
        m_Roster.canAwaken[hero] = tables.GetAwakenItem(hero) >= 0 &&
                                   GetHeroAwakenItem(hero) >= GetHeroAwakenCost(hero) &&
                                   GetHeroAwaken(hero) < tables.GetHeroMaxAwaken(hero);
    }
}

bool PlayerMgr::GetHeroUP(int hero) const
{
    return hero < 0 ? Contains(m_Roster.canAwaken, true) : m_Roster.canAwaken.at(hero);
}

bool PlayerMgr::CheckHeroNew(int hero) const
{
    return hero < 0 ? !m_Roster.fresh.empty() : Contains(m_Roster.fresh, hero);
}

int PlayerMgr::HeroCnt(int awaken, int race, int heroClass) const
{
    const CSVMgr& tables = Tables();
    int count = 0;
    for (int hero = 0; hero < std::ssize(m_Roster.heroes); ++hero) {
        if (HasHero(hero) && Matches(awaken, tables.GetAwaken(hero)) && Matches(race, tables.GetRace(hero)) &&
            Matches(heroClass, tables.GetType(hero)))
            ++count;
    }
    return count;
}

int PlayerMgr::HeroAwakenCnt(int atLeast) const
{
    return static_cast<int>(
        std::ranges::count_if(m_Roster.heroes, [&](const OwnedHero& hero) { return hero.awaken >= atLeast; }));
}

int PlayerMgr::HeroGradeCnt(int grade) const
{
    return static_cast<int>(std::ranges::count(m_Roster.heroes, grade, &OwnedHero::grade));
}

int PlayerMgr::HeroMaxLv() const
{
    int best = 0;
    for (const OwnedHero& hero : m_Roster.heroes)
        best = std::max(best, hero.lv);
    return best;
}

int PlayerMgr::SumHeroGrade() const
{
    int sum = 0;
    for (const OwnedHero& hero : m_Roster.heroes)
        sum += std::max(hero.grade, 0);
    return sum;
}

float PlayerMgr::GetHeroCollectionBuff() const
{
    int steps = 0;
    for (const OwnedHero& hero : m_Roster.heroes) {
        if (hero.lv >= 0)
            steps += hero.awaken + 1;
    }
    return static_cast<float>(CollectionBuffPerStep * steps);
}

void PlayerMgr::AddConnection(int effect, Post post)
{
    if (!CheckConnection(effect))
        return;
    m_Roster.connections.push_back(effect);
    if (post == Post::Yes)
        Sync().UpdateConnection(effect);
    CheckNewConnection();
}

bool PlayerMgr::CheckConnection(int effect) const
{
    return !Contains(m_Roster.connections, effect);
}

bool PlayerMgr::CanClaimConnection(int effect) const
{
    for (int target = 0; target < Tables().GetPartyEffectTargetCnt(effect); ++target) {
        if (!HasHero(Tables().GetPartyEffectTarget(effect, target)))
            return false;
    }
    return CheckConnection(effect);
}

void PlayerMgr::CheckNewConnection()
{
    m_Roster.connectionReady = std::ranges::any_of(Tables().GetPartyEffect(PartyEffectType::Connection),
                                                   [this](int effect) { return CanClaimConnection(effect); });
}

}  // namespace game
