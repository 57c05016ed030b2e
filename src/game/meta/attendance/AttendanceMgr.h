#pragma once

#include "game/core/Popup.h"

namespace game {

class AttendanceItem;
class RewardIcon;

// The month's calendar of gifts. It grants nothing: the day's gift has been mailed, and its button leads there.
class AttendanceMgr final : public NormalPopup<AttendanceMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();

    // Today's place in the month's list of gifts.
    static int GetToday();

private:
    void SetScreen();
    void Click_Receive();

    Handle<RewardIcon> m_Today;
    std::vector<Handle<AttendanceItem>> m_AttendanceItem;
};

}  // namespace game
