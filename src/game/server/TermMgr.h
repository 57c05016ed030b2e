#pragma once

#include "game/core/Popup.h"

namespace game {

// The terms of service and the privacy policy. On a first run each has a box to tick; the game goes on
// without consent too, but then asks again at the next start.
class TermMgr final : public NormalPopup<TermMgr> {
public:
    enum class Mode { FirstRun, ReadOnly };

    void Bind(ui::Layout& layout) override;
    void Show(Mode mode);
    void Close() override;

private:
    static std::string LoadTermText(int term);
    void Click_Term(int term);

    std::vector<Handle<Node>> m_TermCheck;
    Mode m_Option = Mode::ReadOnly;
};

}  // namespace game
