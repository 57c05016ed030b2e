/*
 * Looks for the first area with something to do and does that one thing: collect the reward or
 * send a party. FindArea decides for both IsDue and Run, and Run then asks HasReturned again to
 * tell which of the two it is. Further areas are left to later runs.
 */
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <fmt/core.h>

namespace playtest {

using namespace game;

namespace {

bool HasReturned(int area)
{
    // An end time of 0 means that nothing is under way.
    const double end = Player().GetExplorationTime(area);
    return end > 0 && end <= SystemMgr::GetTimestamp();
}

bool CanSetOut(int area)
{
    const double bestStage =
        Player().GetAchievementProgress(AchievementCategory::Permanent, AchievementType::BestStage);
    // A finished expedition still has its end time, so the area can't be used again until the
    // reward is collected.
    if (Player().GetExplorationTime(area) > 0 || bestStage < Tables().GetExplorationStage(area))
        return false;
    const int race = Tables().GetExplorationRace(area);
    // Each owned hero who is available, of the right race and awakened enough adds one to the
    // area's own count. A negative race admits everyone. For a party of four, a count of 1 and
    // three such heroes are enough.
    int heroes = Player().GetExplorationHeroCnt(area);
    for (int hero = 0; hero < Tables().GetHeroCnt(); ++hero) {
        heroes += Player().HasHero(hero) && Player().CheckExplorationHero(hero) &&
                  (race < 0 || Tables().GetRace(hero) == race) &&
                  Tables().GetAwaken(hero) >= Tables().GetExplorationAwaken(area);
    }
    return heroes >= PartySize;
}

int FindArea()
{
    for (int area = 0; area < Tables().GetExplorationCnt(); ++area) {
        if (HasReturned(area) || CanSetOut(area))
            return area;
    }
    return -1;
}

// Collects what an expedition has brought, or sends one out.
class Expeditions final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("GachaC") && FindArea() >= 0; }

    void Run() override
    {
        // Relies on IsDue having held, since FindArea gives -1 when there is no area.
        const int area = FindArea();
        if (!m_Hands.Tap({"StageUI/Contents", "Exploration", fmt::format("Area{}", area)}))
            return;
        if (HasReturned(area))
            m_Hands.Tap("ExplorationList/Popup/Window/Reward");
        else
            m_Hands.Tap({"Window/Auto", "Start"});
    }
};

}  // namespace

std::unique_ptr<Errand> SendExpeditions(Hands& hands, const Diary& diary)
{
    return std::make_unique<Expeditions>(hands, diary);
}

}  // namespace playtest
