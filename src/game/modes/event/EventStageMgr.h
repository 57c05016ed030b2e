#pragma once

#include "game/battle/BattleMgr.h"

namespace game {

// The event stage: five waves on the fairground, which the party roams as it does an episode. It sets out from the
// zone where the march stands, and the march goes on from the zone where it ends.
class EventStageMgr final : public BattleMgr<EventStageMgr> {
public:
    void Start() override;
    void Next();

private:
    void RunPhase(int phase) override;
    void NextStage() override;

    bool m_Leaving = false;
};

}  // namespace game
