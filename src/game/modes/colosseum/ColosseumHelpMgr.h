#pragma once

#include "game/core/Popup.h"

namespace game {

// The colosseum's rules on one page, and what each place in a season earns on the other.
class ColosseumHelpMgr final : public NormalPopup<ColosseumHelpMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void Tab_Rule();
    void Tab_Reward();

private:
    enum class Page { Rules, Rewards };

    void SetScreen(Page shown);
};

}  // namespace game
