/*
 * Puts the strongest heroes into the normal party through the hero list. The errand is due only
 * while the party differs from that choice.
 */
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/PartyEditor.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

// Keeps the four strongest heroes on the road.
class Arranging final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("LvUpB") && !IsStrongest(PartyKind::Normal); }

    void Run() override
    {
        // ChooseStrongest needs the list already opened for this party, so both taps must succeed
        // first.
        if (m_Hands.Tap({"Hero0/Face", "Window/Party"}))
            ChooseStrongest(m_Hands, PartyKind::Normal);
    }
};

}  // namespace

std::unique_ptr<Errand> ArrangeParty(Hands& hands, const Diary& diary)
{
    return std::make_unique<Arranging>(hands, diary);
}

}  // namespace playtest
