#pragma once

#include "engine/ui/Widgets.h"
#include "game/battle/BattleDisplay.h"

namespace game {

// The display over a boss battle: the boss's health, the boosts, the temple skill and the way out.
class BossUIMgr final : public SingleTon<BossUIMgr, BattleDisplay> {
public:
    BossUIMgr() : SingleTon("hub/BossUI") {}

    void Update() override;

private:
    void Bind(ui::Layout& layout) override;
    void Click_Exit();

    Handle<ui::Widget> m_Health;
    Handle<ui::Label> m_Name;
    Handle<ui::Bar> m_ProgressBar;
};

}  // namespace game
