#pragma once

#include "game/core/Popup.h"
#include "game/core/Reward.h"
#include "game/core/text/TextId.h"

namespace engine::ui {
class Label;
}

namespace game {

// The message popup. It can picture a reward, and close itself after a countdown. A new message replaces
// the one that shows, whose callback then never runs. Give it callbacks made with Guarded.
class OneButtonMgr final : public NormalPopup<OneButtonMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show(Callback onFinished, TextId button, TextId title, TextId info);
    void Show(Callback onFinished, TextId button, const std::string& info);
    // With `seconds` above 0 it closes by itself.
    void Show(Callback onFinished, TextId button, TextId title, TextId info, Reward reward, int seconds = 0);
    void Show(Callback onFinished, TextId button, TextId title, const std::string& info, const Reward& reward,
              int seconds = 0);

    void Click_Close() override;

private:
    void Fill(Callback onFinished, TextId button, TextId title, const std::string& info, const Reward* reward);
    Routine CloseTimer(int seconds);

    Handle<ui::Label> m_Button;
    Callback m_OnFinished;
};

// A notice with an OK button, which is how nearly every message is shown.
void ShowMessage(TextId info, Callback onFinished = {});
void ShowMessage(const std::string& info, Callback onFinished = {});
// The same, with the picture of a reward.
void ShowReward(TextId info, const Reward& reward, Callback onFinished = {});

}  // namespace game
