#pragma once

#include "game/battle/BattleMgr.h"

namespace game {

// A raid is a fixed path past two waves and two bosses, against the clock. The win marks it as cleared; ticket and
// prize are the result popup's matter. It leads back into the raid lobby.
class RaidMgr final : public BattleMgr<RaidMgr> {
public:
    enum Phase {
        Ready = 1,
        WalkIn,
        FirstWave,
        WalkOn,
        SecondWave,
        WalkToFirstBoss,
        FirstBoss,
        WalkToSecondBoss,
        SecondBoss,
        Won
    };

    void Start() override;
    void GiveUp();
    void Next();

    bool IsBossFight() const { return m_Phase == FirstBoss || m_Phase == SecondBoss; }
    // The number of bosses that have appeared, and 0 again once both have.
    int GetBossNum() const { return m_BossNum; }
    // The last zone at which the party has arrived.
    int GetZoneReached() const { return m_ZoneReached; }

private:
    void RunPhase(int phase) override;
    void NextStage() override;
    void TimeUp() override;
    void SetNextPosition();
    void MoveOn();
    void SetBoss();
    void Win();

    int m_Raid = -1;
    int m_BossNum = 0;
    int m_ZoneReached = 0;
    bool m_GaveUp = false;
};

}  // namespace game
