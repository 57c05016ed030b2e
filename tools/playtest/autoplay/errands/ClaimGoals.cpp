/*
 * Opens the achievements and claims them category by category, skipping each tab whose own check
 * finds nothing.
 */
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <fmt/core.h>

namespace playtest {

using namespace game;

namespace {

// Takes the rewards of the achievements.
class Claiming final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("Achieve") && Player().CheckAchieve(); }

    void Run() override
    {
        if (!m_Hands.Tap("StageUI/Achieve"))
            return;
        for (int tab = 0; tab < AchievementCategoryCount; ++tab) {
            if (!Player().GetAchieveCheck(static_cast<AchievementCategory>(tab)))
                continue;
            // The category's number doubles as the tab's number, so the enum and the tabs must
            // keep the same order. The message is closed before the next tab is tapped.
            m_Hands.TapIfThere(fmt::format("Tab{}", tab));
            m_Hands.Tap("ClaimAll");
            m_Hands.CloseMessage();
        }
    }
};

}  // namespace

std::unique_ptr<Errand> ClaimGoals(Hands& hands, const Diary& diary)
{
    return std::make_unique<Claiming>(hands, diary);
}

}  // namespace playtest
