#pragma once

#include "game/battle/BattleMgr.h"

namespace game {

// The battle that closes an episode: the party walks up to the boss and fights it alone, with no time limit.
// Only a win takes the stage counter past the episode's last stage.
class BossMgr final : public BattleMgr<BossMgr> {
public:
    void Start() override;
    bool IsMainRoad() const override { return true; }

    // Ends the battle as a loss at once, unless it is already decided.
    void GiveUp() { Finish(BattleResult::Fail, 0); }

private:
    void RunPhase(int phase) override;
    void NextStage() override;
};

void RegisterBossScene();

}  // namespace game
