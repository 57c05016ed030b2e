#pragma once

#include "game/core/Popup.h"
#include "game/core/text/TextId.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game {

// Covers the screen with a running figure while the game waits for the server or a sign-in. Whoever
// opened it closes it.
class WaitingMgr final : public NormalPopup<WaitingMgr> {
public:
    void Bind(ui::Layout& layout) override;

    // With the general message.
    void Show();
    void Show(SystemTextId message);
    void Close() override;

private:
    Routine WaitingStart(SystemTextId message);

    Handle<ui::Sprite> m_Dance;
    Handle<ui::Label> m_Loading;
    int m_WaitingState = 0;
};

}  // namespace game
