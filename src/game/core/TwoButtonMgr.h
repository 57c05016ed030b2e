#pragma once

#include "game/core/Popup.h"
#include "game/core/text/TextId.h"

namespace game {

// The confirmation popup. Of a question's two callbacks at most one runs, and none if another question
// replaces it. Give it callbacks made with Guarded.
class TwoButtonMgr final : public NormalPopup<TwoButtonMgr> {
public:
    // A line under the question, such as a price.
    struct ItemLine {
        std::string sprite;
        TextId caption;
        std::string amount;
    };

    void Bind(ui::Layout& layout) override;

    void Show(Callback onConfirm, Callback onCancel, TextId confirm, TextId cancel, TextId title, TextId info);
    void Show(Callback onConfirm, Callback onCancel, TextId confirm, TextId cancel, TextId title,
              const std::string& info);
    void Show(Callback onConfirm, Callback onCancel, TextId confirm, TextId cancel, TextId title, TextId info,
              const ItemLine& line);

    // For a question whose confirming gives something up for good: its confirm button turns red, as quitting's
    // is, until the next question.
    void MarkDestructive();

    void Click_OK() { Answer(m_OnConfirm); }
    void Click_Close() override { Answer(m_OnCancel); }

private:
    void Answer(Callback chosen);

    Callback m_OnConfirm;
    Callback m_OnCancel;
};

// A notice with OK and Cancel, which is how nearly every question is asked.
void AskToConfirm(TextId question, Callback onConfirm, Callback onCancel = {});
void AskToConfirm(const std::string& question, Callback onConfirm, Callback onCancel = {});
// The same for a question whose confirming gives something up for good.
void AskToConfirmLoss(TextId question, Callback onConfirm);
void AskToConfirmLoss(const std::string& question, Callback onConfirm);

}  // namespace game
