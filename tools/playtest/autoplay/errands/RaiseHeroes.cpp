#include "engine/base/Lists.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/PartyEditor.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr double RestSeconds = 20;

// The button of the hero's details that there is enough for, if there is one.
std::string_view StepFor(int hero)
{
    if (Player().GetHeroUP(hero))
        return Player().HasHero(hero) ? "Awaken" : "Summon";
    const int grade = Player().GetHeroGrade(hero);
    const bool mayRise = Contains(Player().GetParty(PartyKind::Normal).slots, hero) && grade < HeroInfoMgr::MaxGrade;
    return mayRise && Player().GetHeroUpgradeItem(hero) >= HeroInfoMgr::GetUpgradeCost(hero) ? "Upgrade" : "";
}

int FindHero()
{
    for (int hero = 0; hero < Tables().GetHeroCnt(); ++hero) {
        if (!StepFor(hero).empty())
            return hero;
    }
    return -1;
}

// Summons and awakens whoever has the shards for it, and spends the medals on the party.
class Raising final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("GachaC") && FindHero() >= 0; }
    double GetRestSeconds() const override { return RestSeconds; }

    void Run() override
    {
        const int hero = FindHero();
        if (m_Hands.Tap("Menu/Heroes") && TapHero(m_Hands, hero) && m_Hands.Tap(StepFor(hero)))
            m_Hands.Confirm();
    }
};

}  // namespace

std::unique_ptr<Errand> RaiseHeroes(Hands& hands, const Diary& diary)
{
    return std::make_unique<Raising>(hands, diary);
}

}  // namespace playtest
