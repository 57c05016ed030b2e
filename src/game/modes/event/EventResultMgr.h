#pragma once

#include "game/modes/common/ChestResult.h"

namespace game {

// The event stage's three lucky pouches, or its defeat.
class EventResultMgr final : public SingleTon<EventResultMgr, ChestResult> {
public:
    EventResultMgr();

private:
    int GetRewardGroup() const override;
    void LeaveBattle() override;
};

}  // namespace game
