#pragma once

#include "game/modes/common/DifficultyLobby.h"

namespace game {

// The difficulties of one raid.
class RaidDifficultyMgr final : public SingleTon<RaidDifficultyMgr, DifficultyLobby> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;

private:
    void SetScreen() override;
    void StepBack() override;
};

}  // namespace game
