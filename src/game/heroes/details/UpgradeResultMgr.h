#pragma once

#include "game/core/Popup.h"

namespace game {

// Shows for a moment what a hero's new grade adds, beside what the old one did.
class UpgradeResultMgr final : public NormalPopup<UpgradeResultMgr> {
public:
    // The percentage that a grade adds to attack, defence and health.
    static float GetGradeRate(int grade);

    void Bind(ui::Layout& layout) override;

    void Show(int grade);
    void Close() override;

private:
    void SetColumn(std::string_view path, int grade);
};

}  // namespace game
