#pragma once

#include "game/battle/BattleDisplay.h"

namespace engine::ui {
class Label;
}

namespace game {

// The screen over a battle against the clock: what is being fought, the time left, the running boosts and the way
// out. Some also have a track, whose cursor shows how far the battle has come.
class TimedDisplay : public BattleDisplay {
public:
    void Update() override;
    virtual void Click_Exit() = 0;

protected:
    using BattleDisplay::BattleDisplay;

    void BindFrame(ui::Layout& layout, const std::string& title, const std::string& subtitle);
    void BindTrack(const ui::Layout& layout);
    void SetCursor(int mark);

private:
    Handle<ui::Label> m_Clock;
    Handle<ui::Widget> m_Cursor;
    std::vector<Handle<ui::Widget>> m_Marks;
};

}  // namespace game
