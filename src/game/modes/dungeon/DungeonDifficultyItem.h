#pragma once

#include "game/modes/common/DifficultyItem.h"

namespace game {

class RewardIcon;

// One difficulty of a dungeon. It opens when the one before it has been cleared, and can be swept when it has been
// cleared itself. Entries are not looked at until one is to be spent.
class DungeonDifficultyItem final : public DifficultyItem {
public:
    DungeonDifficultyItem();

    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Update() override;

    void Click_Clear();

private:
    bool IsUnlocked() const override;
    void Choose() override;
    void Clear() const;

    Handle<RewardIcon> m_RewardIcon;
    Handle<ui::Button> m_SweepButton;
    int m_DungeonIDX = -1;
    int m_PrevDungeonIDX = -1;
};

}  // namespace game
