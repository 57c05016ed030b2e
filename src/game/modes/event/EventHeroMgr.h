#pragma once

#include "game/battle/units/HeroMgr.h"

namespace game {

// A hero at the event stage, who fights as on the march but without the battle cries.
class EventHeroMgr final : public HeroMgr {
private:
    bool Speaks() const override { return false; }
};

}  // namespace game
