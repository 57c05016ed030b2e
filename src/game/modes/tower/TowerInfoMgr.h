#pragma once

#include "game/modes/common/Lobby.h"
#include "game/modes/common/PartySheet.h"

namespace game {

// Where a climb of the tower is begun, taken up again or cashed in. The first page shows the tower party; the
// second, for a new climb, the floors from which it may start.
class TowerInfoMgr final : public SingleTon<TowerInfoMgr, Lobby> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void SetScreen();

    void Click_Close() override;
    void Click_Party();
    void Click_Store();
    void Click_Enter();
    void Click_Receive();
    void Click_ReceiveDouble();

private:
    void OnPartySaved(PartyKind kind);
    void DrawButtons();
    void ShowStartFloors(bool shown);
    void AskToCashIn(TextId question, int times, Callback onConfirm) const;
    bool CanCashIn() const { return m_Tower > 0 && m_Floor != 0; }
    void CashIn(int times);
    void CashInDouble();

    PartySheet m_Party;
    // As they stood at the last redraw, which is what the player agrees to.
    int m_Floor = 0;
    int m_Tower = 0;
};

}  // namespace game
