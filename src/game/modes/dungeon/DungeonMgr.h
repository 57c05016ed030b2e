#pragma once

#include "game/battle/BattleMgr.h"

namespace game {

// A dungeon is one round of two fights for each step of its difficulty, all against one clock. Every round begins at
// the entrance with the party at full strength. Only a win costs an entry.
class DungeonMgr final : public BattleMgr<DungeonMgr> {
public:
    void Start() override;
    void GiveUp();

    int GetRound() const { return m_Round; }

private:
    enum Phase { Ready = 1, WalkIn, FirstFight, WalkOn, SecondFight, RoundOver };

    void RunPhase(int phase) override;
    void NextStage() override;
    void StandAtEntrance();
    void SetNextPosition();
    Routine NextRound();
    void Win();

    int m_Dungeon = -1;
    int m_Round = 0;
    bool m_Paid = false;
};

}  // namespace game
