#pragma once

#include "game/modes/common/TimedDisplay.h"

namespace game {

// The screen over a floor of the tower. Its track counts the waves.
class TowerUIMgr final : public TimedDisplay {
public:
    TowerUIMgr() : TimedDisplay("modes/TowerUI") {}

    void Update() override;
    void Click_Exit() override;

private:
    void Bind(ui::Layout& layout) override;
};

}  // namespace game
