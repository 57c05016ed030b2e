#pragma once

#include "game/core/Popup.h"
#include "game/core/Reward.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

// The end of a battle whose winner picks one of three chests. The prize is drawn before the choice, and the ticket
// is spent only with it. The game stands still until a chest is opened or the popup is closed. It is on the back key's
// stack, and the key closes it only once its close button shows.
class ChestResult : public Popup {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

    void Click_Box(int chest);
    void Click_Close() override;

protected:
    struct Terms {
        std::string_view shutSprite;
        std::string_view openSprite;
        int ticket = -1;
        int points = 0;
        // Whether a tap on the prize explains it.
        RewardIcon::Tap prizeTap = RewardIcon::Tap::Through;
        // Whether a lost battle shows the picture of defeat over its words.
        bool lostPicture = true;
    };

    explicit ChestResult(const Terms& terms) : m_Terms(terms) {}

    virtual int GetRewardGroup() const = 0;
    virtual void LeaveBattle() = 0;

private:
    void ShowPrize(int chest, bool granted);

    Terms m_Terms;
    Handle<RewardIcon> m_Icon;
    Reward m_Reward;
    bool m_Open = false;  // a chest may still be opened
};

}  // namespace game
