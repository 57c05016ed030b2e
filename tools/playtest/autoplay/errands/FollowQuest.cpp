/*
 * Unfolds the quest panel if the button is out of sight, then takes rewards for as long as it
 * stays lit.
 */
#include "engine/ui/Button.h"
#include "game/player/PlayerMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

constexpr std::string_view Receive = "Quest/Details/Receive";

// Takes the reward of the guide quest whenever its button lights up.
class Quest final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().GetResurrection() > 0; }

    void Run() override
    {
        if (!Finger::Sees(Receive))
            m_Hands.TapIfThere("Quest/Fold");
        // The light is checked anew after each message, so quests completed in a row are collected
        // in one run.
        while (IsLit() && m_Hands.Tap(Receive))
            m_Hands.CloseMessage();
    }

private:
    static bool IsLit()
    {
        // Sees comes first because the widget is dereferenced right after it.
        return Finger::Sees(Receive) && dynamic_cast<const ui::Button&>(*Finger::Look(Receive).widget).IsOn();
    }
};

}  // namespace

std::unique_ptr<Errand> FollowQuest(Hands& hands, const Diary& diary)
{
    return std::make_unique<Quest>(hands, diary);
}

}  // namespace playtest
