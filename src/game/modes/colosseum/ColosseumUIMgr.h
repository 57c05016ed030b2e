#pragma once

#include "game/battle/BattleDisplay.h"

namespace engine::ui {
class Bar;
class Label;
}  // namespace engine::ui

namespace game {

// The screen over a colosseum battle: the two players with their fairies and their parties' health, and the clock.
class ColosseumUIMgr final : public SingleTon<ColosseumUIMgr, BattleDisplay> {
public:
    ColosseumUIMgr() : SingleTon("colosseum/ColosseumUI") {}

    void Update() override;

private:
    void Bind(ui::Layout& layout) override;

    Handle<ui::Bar> m_PlayerHP;
    Handle<ui::Bar> m_OpponentHP;
    Handle<ui::Label> m_Clock;
};

}  // namespace game
