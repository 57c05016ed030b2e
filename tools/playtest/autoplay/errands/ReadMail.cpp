/*
 * Claims all the mail at once, then receives what remains letter by letter, closing the message
 * after each.
 */
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr int MostLetters = 40;

// Empties the mailbox. Boxes have to be opened one by one.
class Mail final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().Badges().mail; }

    void Run() override
    {
        if (!m_Hands.Tap("StageUI/Mail"))
            return;
        m_Hands.Tap("ClaimAll");
        m_Hands.CloseMessage();
        // The first row is tapped each time, and the loop ends when it has no button left or at
        // the limit.
        for (int letter = 0; letter < MostLetters && m_Hands.Tap("0/Receive"); ++letter)
            m_Hands.CloseMessage();
    }
};

}  // namespace

std::unique_ptr<Errand> ReadMail(Hands& hands, const Diary& diary)
{
    return std::make_unique<Mail>(hands, diary);
}

}  // namespace playtest
