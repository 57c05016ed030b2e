#pragma once

#include "game/core/ScrollPopup.h"

namespace engine::ui {
class Button;
}

namespace game {

struct OpponentsReply;

// The three opponents between whom the player chooses. It keeps the server's offers in OpponentMgr, and moves
// to the colosseum when the server accepts a challenge.
class OpponentListMgr final : public ScrollPopup<OpponentListMgr> {
public:
    void Bind(ui::Layout& layout) override;
    // Asks the server for the offers, and waits for them.
    void Show();
    void SetScreen();
    void Update() override;

    void Click_Close() override;
    void Click_Reflash();

private:
    void Receive(const OpponentsReply& reply);
    void EnterChallenge();

    Handle<DynamicScroll> m_List;
    Handle<ui::Button> m_ReflashButton;
    // The first list after a battle is a new one, at no cost.
    bool m_EnableFreeReflash = false;
};

}  // namespace game
