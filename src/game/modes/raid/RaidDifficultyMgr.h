#pragma once

#include "game/modes/common/Lobby.h"

namespace game {

// The difficulties of one raid.
class RaidDifficultyMgr final : public SingleTon<RaidDifficultyMgr, Lobby> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;
    void Show(int type);
    void Close() override;

    int GetSelectedContent() const { return m_SelectedContent; }

private:
    void SetScreen();
    void StepBack() override;

    int m_SelectedContent = -1;
};

}  // namespace game
