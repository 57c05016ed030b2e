#pragma once

#include "game/battle/units/HeroMgr.h"

namespace game {

// A hero of the tower party, with that party's team colours.
class TowerHeroMgr final : public AccountLvHeroMgr {
private:
    PartyKind GetPartyKind() const override { return PartyKind::Tower; }
};

}  // namespace game
