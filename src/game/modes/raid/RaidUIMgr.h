#pragma once

#include "game/modes/common/TimedDisplay.h"

namespace engine::ui {
class Bar;
}

namespace game {

// The screen over a raid. Its track is the party's path, and while a boss is fought it shows that boss's health.
class RaidUIMgr final : public TimedDisplay {
public:
    RaidUIMgr() : TimedDisplay("modes/RaidUI") {}

    void Update() override;
    void Click_Exit() override;

private:
    void Bind(ui::Layout& layout) override;
    void DrawBoss();

    Handle<ui::Widget> m_Boss;
    Handle<ui::Label> m_BossName;
    Handle<ui::Bar> m_Slider;
};

}  // namespace game
