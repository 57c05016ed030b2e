#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

// One mail, with its attachment and the time that it has left. It throws the mail away when that runs out.
class MailItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Update() override;

private:
    double GetSecondsLeft() const;
    void ShowTimeLeft();
    void Click_Receive();

    Handle<ui::Layout> m_Row;
    Handle<RewardIcon> m_Reward;
    Handle<ui::Label> m_TimeLeft;
};

}  // namespace game
