#pragma once

#include "game/battle/BattleMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace game {

// An account that has every challenge mode open and wins with ease, and the means to make it lose.
struct ChallengeFixture : testing::Test {
    ChallengeFixture() { Play("login\n give rebirths 4\n party 38 39 42 43\n level 400"); }

    void Play(std::string_view script) { driver.Run(script); }

    void OpenLobby(const std::string& mode)
    {
        Play("tap BottomUI/Menu/Challenge\n until Window/" + mode + "\n wait 0.5\n tap Window/" + mode + "\n wait 0.5");
    }

    void PlayUntil(const std::function<bool()>& done)
    {
        constexpr int Patience = 300 * 60;
        for (int frame = 0; !done(); ++frame) {
            if (frame == Patience)
                throw std::runtime_error("it never came to that");
            Play("wait 0.016");
        }
    }

    void PlayUntilFight()
    {
        PlayUntil([] { return Battle().GetState() == GameState::Battle; });
    }

    void Wipe()
    {
        PlayUntilFight();
        while (Units().GetHeroListCnt() > 0) {
            Units().GetHeroList(0).ForceDie();
            Play("wait 0.016");
        }
    }

    // With no group action under way, no phase follows and only the clock runs.
    void Dawdle()
    {
        PlayUntil([] { return Battle().GetState() == GameState::Walk; });
        Battle().SetState(GameState::Idle);
    }

    // The levels of the enemies, in the order in which they come, until the battle has its result.
    std::vector<int> LevelsFought()
    {
        std::vector<int> levels;
        PlayUntil([&] {
            for (const Unit* enemy : Units().GetFighting(Side::Enemy)) {
                if (levels.empty() || levels.back() != enemy->GetLV())
                    levels.push_back(enemy->GetLV());
            }
            return Battle().GetResult() != BattleResult::Unknown;
        });
        return levels;
    }

    static double Counted(AchievementType type)
    {
        return Player().GetAchievementValue(AchievementCategory::Permanent, type);
    }

    static double Diamonds() { return Player().GetResource(ItemId::Diamond); }

    playtest::Driver driver;
};

}  // namespace game
