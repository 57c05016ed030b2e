#include "game/core/SceneName.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr double RestSeconds = 45;

// The boss comes by itself until it has won once; after that it has to be asked for.
class BossChallenge final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().IsBossStage(); }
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
