#pragma once

#include "game/core/Popup.h"
#include "game/modes/common/PartySheet.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

// The colosseum's lobby: the player's season so far, their party and their tickets, and the ways on to the
// opponents, the ranking, the rules and last season's reward.
class ColosseumInfoMgr final : public NormalPopup<ColosseumInfoMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void SetScreen();
    void Update() override;

    void Click_Enter();
    void Click_Party();
    void Click_Rank();
    void Click_Reward();
    void Click_Receive();

private:
    void OnPartySaved(PartyKind kind);

    PartySheet m_Party;
    Handle<ui::Button> m_EnterButton;
    Handle<ui::Label> m_Tickets;
};

}  // namespace game
