#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr double StallSeconds = 180;

// Starts again once the road has stalled, with the bonus if there are diamonds for it.
class Rebirth final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().GetEnableResurrection() && m_Diary.GetHeldSeconds() >= StallSeconds; }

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
