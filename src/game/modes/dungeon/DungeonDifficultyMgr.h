#pragma once

#include "game/modes/common/DifficultyLobby.h"

namespace game {

// The difficulties of one dungeon, each to be fought or, once cleared, swept.
class DungeonDifficultyMgr final : public SingleTon<DungeonDifficultyMgr, DifficultyLobby> {
public:
    void Bind(ui::Layout& layout) override;

private:
    void SetScreen() override;
    void StepBack() override;
};

}  // namespace game
