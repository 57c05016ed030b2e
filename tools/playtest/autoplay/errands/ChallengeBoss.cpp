#include "game/core/SceneName.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr double RestSeconds = 45;
// Nobody is quicker than the tutorial, which points at the button once the stage has faded in.
constexpr double NoticeSeconds = 3;

// The boss comes by itself until it has won once; after that it has to be asked for.
class BossChallenge final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().IsBossStage() && m_Diary.GetHeldSeconds() >= NoticeSeconds; }
    double GetRestSeconds() const override { return RestSeconds; }

    void Run() override
    {
        if (m_Hands.Tap("StageUI/Boss"))
            m_Hands.WaitForScene(SceneName::Boss);
    }
};

}  // namespace

std::unique_ptr<Errand> ChallengeBoss(Hands& hands, const Diary& diary)
{
    return std::make_unique<BossChallenge>(hands, diary);
}

}  // namespace playtest
