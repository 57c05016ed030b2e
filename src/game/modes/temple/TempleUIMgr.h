#pragma once

#include "game/core/SingleTon.h"

namespace engine::ui {
class Label;
class Layout;
}  // namespace engine::ui

namespace game {

// The frame of the temple scene: who is visiting, what they have to give, and the way out. It begins every
// visit with the keeper's welcome.
class TempleUIMgr final : public SingleTon<TempleUIMgr> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Click_Close();
    void Click_Item1Info();

private:
    void SetScreen();
    void Move();

    Handle<ui::Layout> m_Layout;
    Handle<ui::Label> m_Diamonds;
    Handle<ui::Label> m_Offerings;
};

}  // namespace game
