#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr double StallSeconds = 180;
// Until the party passes the last run's stage, a rebirth pays no more stones than the last one did, and the party is
// stronger than it was there: a stall is likelier bad luck than a wall, so he holds on longer.
constexpr double StallShortOfTheLastSeconds = 480;

// Starts again once the road has stalled, with the bonus if there are diamonds for it, and not before the run has
// gone further than the last one unless it has stalled for long.
class Rebirth final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override
    {
        const bool isShort = Player().GetStageFull() <= m_Diary.GetLastRunStage();
        return Player().GetEnableResurrection() &&
               m_Diary.GetHeldSeconds() >= (isShort ? StallShortOfTheLastSeconds : StallSeconds);
    }

    void Run() override
    {
        if (m_Hands.Tap("StageUI/Rebirth") && (m_Hands.Tap("Bonus") || m_Hands.Tap("Plain")))
            m_Hands.Confirm();
    }
};

}  // namespace

std::unique_ptr<Errand> BeReborn(Hands& hands, const Diary& diary)
{
    return std::make_unique<Rebirth>(hands, diary);
}

}  // namespace playtest
