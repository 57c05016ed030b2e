#pragma once

#include "game/modes/common/Lobby.h"

namespace game {

// The difficulties of one dungeon, each to be fought or, once cleared, swept.
class DungeonDifficultyMgr final : public SingleTon<DungeonDifficultyMgr, Lobby> {
public:
    void Bind(ui::Layout& layout) override;
    void Show(int content);
    void Close() override;

    int GetSelectedContent() const { return m_SelectedContent; }

private:
    void SetScreen();
    void StepBack() override;

    int m_SelectedContent = -1;
};

}  // namespace game
