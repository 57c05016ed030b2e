#pragma once

#include "game/modes/common/ChestResult.h"

namespace game {

// A raid's three chests, or its defeat.
class RaidResultMgr final : public SingleTon<RaidResultMgr, ChestResult> {
public:
    RaidResultMgr();

private:
    int GetRewardGroup() const override;
    void LeaveBattle() override;
};

}  // namespace game
