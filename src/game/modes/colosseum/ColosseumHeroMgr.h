#pragma once

#include "game/battle/units/HeroMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

// A hero of the player's colosseum party. It has only what a stored opponent can have too, so neither player
// skills nor the collection count, and its active skill always waits for a tap.
class ColosseumHeroMgr final : public AccountLvHeroMgr {
protected:
    PartyKind GetPartyKind() const override { return PartyKind::Colosseum; }
    bool CastsByItself() const override { return false; }
    AccountBonus GetAccountBonus() const override { return {.lvRate = PlayerLvRate(Player().GetLv())}; }

    GetBuffAbilityFlag GetBuffSources(AbilityType /*type*/) const override
    {
        return Without(GetBuffAbilityFlag::All, GetBuffAbilityFlag::PlayerSkill);
    }
};

}  // namespace game
