#pragma once

#include "game/modes/common/Lobby.h"

namespace game {

// The raids, one card each. It remembers the one chosen last, so that a raid can lead back to its own list.
class RaidContentMgr final : public SingleTon<RaidContentMgr, Lobby> {
public:
    static constexpr int LastChosen = -1;

    void Bind(ui::Layout& layout) override;
    void Update() override;
    void Show();
    void SelectContents(int type);

private:
    int m_SelectedContent = -1;
};

}  // namespace game
