#pragma once

#include "game/battle/BattleDisplay.h"

namespace game {

// The screen over the event stage: who is playing, and a way out that asks no questions.
class EventUIMgr final : public BattleDisplay {
public:
    EventUIMgr() : BattleDisplay("modes/EventUI") {}

private:
    void Bind(ui::Layout& layout) override;
};

}  // namespace game
