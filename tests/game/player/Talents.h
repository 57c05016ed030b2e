#pragma once

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <gtest/gtest.h>

namespace game {

// Sets the player skill that gives an ability to a level (-1 unlearnt, 0 the first), and answers its row.
inline int Learn(AbilityType ability, int level)
{
    for (int skill = 0; skill < Tables().GetPlayerSkillCount(); ++skill) {
        if (Tables().GetPlayerSkillAbilityType(skill) == ability) {
            Player().SetPlayerSkillEnchant(skill, level);
            Player().UpdatePlayerSkillBuff();
            return skill;
        }
    }
    ADD_FAILURE() << "no player skill gives that ability";
    return -1;
}

}  // namespace game
