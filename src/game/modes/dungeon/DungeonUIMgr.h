#pragma once

#include "game/modes/common/TimedDisplay.h"

namespace game {

// The screen over a dungeon.
class DungeonUIMgr final : public TimedDisplay {
public:
    DungeonUIMgr() : TimedDisplay("modes/DungeonUI") {}

    void Click_Exit() override;

private:
    void Bind(ui::Layout& layout) override;
};

}  // namespace game
