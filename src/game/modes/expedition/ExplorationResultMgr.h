#pragma once

#include "game/core/Popup.h"

namespace game {

class RewardIcon;

// Draws what an expedition found from a reward group, grants it and shows it. Closing the first find may
// open a bonus one.
class ExplorationResultMgr final : public NormalPopup<ExplorationResultMgr> {
public:
    enum class Find { Normal, Bonus };

    void Bind(ui::Layout& layout) override;
    void Show(int group, Find find);
    void Click_Close() override;

private:
    void SetScreen(int group);

    bool m_Bonus = false;
    Handle<RewardIcon> m_Icon;
};

}  // namespace game
