#pragma once

#include "game/battle/BattleMgr.h"

namespace game {

// The idle loop. One load of the scene is one stage: the party takes the stage's steps, walking and fighting,
// and then the scene loads again, for the next stage after a win and for the same one after a loss.
class StageMgr final : public BattleMgr<StageMgr> {
public:
    void Start() override;
    bool IsMainRoad() const override { return true; }

private:
    void LoadEnd() override;
    // Goes on once the first-run popup is closed, or at once if it has been seen.
    void InfoEnd();
    void RunPhase(int phase) override;
    void RunStep(int step);
    void NextStage() override;
};

void RegisterStageScene();

}  // namespace game
