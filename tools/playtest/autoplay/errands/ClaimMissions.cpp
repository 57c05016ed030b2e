/*
 * Goes through the event's days, claims each mission whose value has reached its goal, and then
 * tries the final reward. IsDue asks only about the event as a whole; Run and ClaimDay narrow that
 * down to days and rows.
 */
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <fmt/core.h>

namespace playtest {

using namespace game;

namespace {

bool CanClaim(int mission)
{
    return !Player().GetEventCheck(mission) &&
           Player().GetEventValueFromIDX(mission) >= Tables().GetEventAchivementValue(mission);
}

// Takes the rewards of the event's missions. Day 0 holds the final one, and has no tab.
class Missions final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().GetResurrection() > 0 && Player().CheckEvent(); }

    void Run() override
    {
        if (!m_Hands.Tap("StageUI/Event"))
            return;
        for (int day = 1; day <= Player().GetEventDays(); ++day) {
            // Days count from 1 but tabs from 0, so day 3 is behind Tab2.
            if (Player().GetEventCheckable(day) && m_Hands.Tap(fmt::format("Tab{}", day - 1)))
                ClaimDay(day);
        }
        // Asked after the days, so the check sees the state that their claims have left.
        if (Player().GetEventCheckable(0))
            m_Hands.Tap("Final/Claim");
    }

private:
    void ClaimDay(int day)
    {
        // The table's row is also the row tapped on the screen, so both must list the missions in
        // the same order.
        for (int row = 0; row < Tables().GetEventCount(day); ++row) {
            if (CanClaim(Tables().GetEventIDX(day, row)) && m_Hands.TapRow(row, "Claim"))
                m_Hands.CloseMessage();
        }
    }
};

}  // namespace

std::unique_ptr<Errand> ClaimMissions(Hands& hands, const Diary& diary)
{
    return std::make_unique<Missions>(hands, diary);
}

}  // namespace playtest
