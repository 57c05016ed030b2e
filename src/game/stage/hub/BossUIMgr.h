#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"

namespace game {

// The display over a boss battle: the boss's health, the boosts, the temple skill and the way out.
class BossUIMgr final : public SingleTon<BossUIMgr> {
public:
    void Awake() override;
    void Start() override { SetScreen(); }
    void Update() override;

private:
    void SetScreen();
    void Click_Exit();

    Handle<ui::Layout> m_Layout;
    Handle<ui::Widget> m_Health;
    Handle<ui::Label> m_Name;
    Handle<ui::Bar> m_ProgressBar;
};

}  // namespace game
