/*
 * Uses the tower's window for one of two things in a run: collecting the reward for a floor
 * reached, or setting the party and entering.
 */
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/PartyEditor.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

// Climbs from the bottom until a floor is lost, and takes that floor's reward.
class Tower final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("Tower") && Player().GetTower() > 0; }

    void Run() override
    {
        if (!m_Hands.Tap({"Menu/Challenge", "Tower"}))
            return;
        // A floor above 0 ends the run here whether or not the reward was taken, so a new climb
        // has to wait for a later run.
        if (Player().GetFloor() > 0) {
            if (m_Hands.Tap("Receive"))
                m_Hands.Confirm();
            return;
        }
        if (!IsStrongest(PartyKind::Tower) && m_Hands.Tap("Window/Party"))
            ChooseStrongest(m_Hands, PartyKind::Tower);
        if (m_Hands.Tap("Enter") && m_Hands.TapRow(0, "Enter"))
            m_Hands.WaitForScene(SceneName::Tower);
    }
};

}  // namespace

std::unique_ptr<Errand> ClimbTower(Hands& hands, const Diary& diary)
{
    return std::make_unique<Tower>(hands, diary);
}

}  // namespace playtest
