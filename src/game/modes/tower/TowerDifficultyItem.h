#pragma once

#include "game/modes/common/DifficultyItem.h"

namespace game {

// A floor from which a new climb may start, once an earlier one has reached it.
class TowerDifficultyItem final : public DifficultyItem {
public:
    static constexpr int Count = 3;

    TowerDifficultyItem();

    void SetScreen() override;

private:
    int GetStartFloor() const;
    bool IsUnlocked() const override;
    void Choose() override;
};

}  // namespace game
