#pragma once

#include "game/core/Popup.h"
#include "game/core/text/TextId.h"

namespace game {

// The box in which the temples' keeper speaks, a page to a tap.
class TempleText final : public NormalPopup<TempleText> {
public:
    void Bind(ui::Layout& layout) override;
    void Show(Callback onFinished, std::vector<TextId> pages);
    void SetScreen();
    void Click_Next();

private:
    Callback m_OnFinished;
    std::vector<TextId> m_Text;
    size_t m_Num = 0;
};

}  // namespace game
