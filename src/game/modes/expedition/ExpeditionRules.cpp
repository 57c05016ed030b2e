/*
 * Works out how an area's expedition stands from one stored number, the time at which the party is
 * due home, and does the sums for candidates, bonus, price and reward tier. Nothing is kept here:
 * the player, the tables and the clock are read afresh, so a later call can give another answer.
 */
#include "game/modes/expedition/ExpeditionRules.h"

#include "engine/base/Saturate.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

constexpr int BonusPerAwakening = 3;
constexpr int PriceStepSeconds = 300;
constexpr int PriceStepDiamonds = 15;

// A roll is a whole percent, and the table's chances are per mille.
constexpr int Rolls = 100;
constexpr double PerMillePerRoll = 10;
constexpr int CommonTier = 0;
constexpr int MiddleTier = 1;
constexpr int RareTier = ExplorationTiers - 1;

bool IsEligible(int hero, int area)
{
    // A negative race in the table means that the area takes heroes of any race.
    const int race = Tables().GetExplorationRace(area);
    return Player().HasHero(hero) && (race < 0 || Tables().GetRace(hero) == race) &&
           Tables().GetAwaken(hero) >= Tables().GetExplorationAwaken(area) && Player().CheckExplorationHero(hero);
}

}  // namespace

ExpeditionState GetExpeditionState(int area)
{
    // Zero or less stands for no expedition, which is why clearing one writes a negative time.
    if (Player().GetExplorationTime(area) <= 0)
        return ExpeditionState::Idle;
    return GetExpeditionSecondsLeft(area) > 0 ? ExpeditionState::Running : ExpeditionState::Finished;
}

double GetExpeditionSecondsLeft(int area)
{
    return Player().GetExplorationTime(area) - SystemMgr::GetTimestamp();
}

bool IsExpeditionLocked(int area)
{
    return Player().GetAchievementProgress(AchievementCategory::Permanent, AchievementType::BestStage) <
           Tables().GetExplorationStage(area);
}

std::vector<int> GetExpeditionCandidates(int area)
{
    std::vector<int> heroes;
    for (int hero = 0; hero < Tables().GetHeroCnt(); ++hero) {
        if (IsEligible(hero, area))
            heroes.push_back(hero);
    }
    // The minus signs put high awakening first, then high grade, and the hero's number settles
    // ties so that the order is fixed.
    std::ranges::sort(heroes, {}, [](int hero) {
        return std::tuple(-Player().GetHeroAwaken(hero), -Player().GetHeroGrade(hero), hero);
    });
    return heroes;
}

int CalBonusPercent(std::span<const int> heroes)
{
    int percent = 0;
    // A hero of grade 4 with awakening 2 adds 4 + 3 * 2 = 10. The sum has no upper limit, and an
    // empty party gives 0.
    for (const int hero : heroes)
        percent += Player().GetHeroGrade(hero) + BonusPerAwakening * Player().GetHeroAwaken(hero);
    return percent;
}

int CalFinishDiamond(double secondsLeft)
{
    // A step that has begun is charged in full: 299 seconds cost 15 diamonds, and 300 cost 30.
    return (SaturateToInt(secondsLeft) / PriceStepSeconds + 1) * PriceStepDiamonds;
}

int RollToTier(int roll, double commonPerMille, double rarePerMille)
{
    // With 700 per mille common and 50 rare, rolls from 95 up are rare, those below 70 common and
    // 70 to 94 middle. Rare is tested first, so it wins if the two ranges overlap.
    if (roll >= Rolls - rarePerMille / PerMillePerRoll)
        return RareTier;
    return roll >= commonPerMille / PerMillePerRoll ? MiddleTier : CommonTier;
}

}  // namespace game
