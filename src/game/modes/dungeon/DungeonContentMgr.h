#pragma once

#include "game/modes/common/Lobby.h"

namespace game {

// The dungeons, one card each. They share the day's entries.
class DungeonContentMgr final : public SingleTon<DungeonContentMgr, Lobby> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
};

}  // namespace game
