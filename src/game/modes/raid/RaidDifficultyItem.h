#pragma once

#include "game/modes/common/DifficultyItem.h"

namespace game {

// One difficulty of a raid. Entering takes a ticket in hand, and a clear of the difficulty before it.
class RaidDifficultyItem final : public DifficultyItem {
public:
    RaidDifficultyItem();

    void SetScreen() override;

private:
    bool IsUnlocked() const override;
    bool HasTicket() const override;
    void Choose() override;

    int m_PlayRaidIDX = -1;
    int m_PrevRaidIDX = -1;
};

}  // namespace game
