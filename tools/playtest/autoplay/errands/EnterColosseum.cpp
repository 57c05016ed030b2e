/*
 * Opens the arena, brings its party up to strength and challenges one opponent, then waits for the
 * fight's scene. One run makes one challenge, so several tickets take several runs.
 */
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/PartyEditor.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr int Opponents = 3;

// Spends the tickets on the strongest opponent that promises a win.
class Colosseum final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override
    {
        return Player().CheckTuto("Colosseum") && Player().GetChargedItem(TicketId::Colosseum) > 0;
    }

    void Run() override
    {
        if (!m_Hands.Tap("Menu/Arena"))
            return;
        if (!IsStrongest(PartyKind::Colosseum) && m_Hands.Tap("Window/Party"))
            ChooseStrongest(m_Hands, PartyKind::Colosseum);
        // The level that the diary chooses out of the three is used directly as the opponent's
        // row, so the rows must follow the order of the levels.
        if (m_Hands.Tap("Enter") &&
            m_Hands.TapRow(m_Diary.ChooseLevel(SceneName::Colosseum, Opponents), "Offer/Challenge"))
            m_Hands.WaitForScene(SceneName::Colosseum);
    }
};

}  // namespace

std::unique_ptr<Errand> EnterColosseum(Hands& hands, const Diary& diary)
{
    return std::make_unique<Colosseum>(hands, diary);
}

}  // namespace playtest
