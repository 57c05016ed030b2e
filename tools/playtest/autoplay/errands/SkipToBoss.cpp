#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr double RestSeconds = 5;

// Spends boss tickets on the first half of the road that the party has walked before.
class Skipping final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override
    {
        const double best = Player().GetAchievementValue(AchievementCategory::Permanent, AchievementType::BestStage);
        const int stage = Player().GetStageFull();
        // The first episodes are walked, for the gold of the first levels.
        return Player().GetResource(ItemId::QuickBossTicket) >= 1 && Player().GetStageInEpisode() == 0 &&
               stage >= 2 * StagesPerEpisode && stage < best / 2;
    }
    double GetRestSeconds() const override { return RestSeconds; }

    void Run() override
    {
        if (m_Hands.Tap({"StageUI/Item8", "One"}))
            m_Hands.WaitForScene(SceneName::Boss);
    }
};

}  // namespace

std::unique_ptr<Errand> SkipToBoss(Hands& hands, const Diary& diary)
{
    return std::make_unique<Skipping>(hands, diary);
}

}  // namespace playtest
