/*
 * Asks the player a question and runs the callback of the answer. The free functions lead to Show
 * on the shared popup, which must exist by then, and the other overloads of Show lead to the one
 * that takes the question as a string. That one sets every part of the popup anew, so nothing of
 * an earlier question remains. Both click handlers end in Answer.
 */
#include "game/core/TwoButtonMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "text/common.h"

namespace game {

namespace {

constexpr std::string_view ConfirmSprite = "Button_green";
constexpr std::string_view DestructiveSprite = "Button_red";

}  // namespace

void TwoButtonMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_OK", &TwoButtonMgr::Click_OK);
    AddHandler("Click_Close", &TwoButtonMgr::Click_Close);
}

void TwoButtonMgr::Show(Callback onConfirm, Callback onCancel, TextId confirm, TextId cancel, TextId title, TextId info)
{
    Show(std::move(onConfirm), std::move(onCancel), confirm, cancel, title, GetText(info));
}

void TwoButtonMgr::Show(Callback onConfirm, Callback onCancel, TextId confirm, TextId cancel, TextId title,
                        const std::string& info)
{
    Open();
    m_OnConfirm = std::move(onConfirm);
    m_OnCancel = std::move(onCancel);

    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Title")->SetText(GetText(title));
    layout.Get<ui::Label>("Info")->SetText(info);
    layout.Get<ui::Label>("Ok")->SetText(GetText(confirm));
    // Undoes the red that MarkDestructive may have left from the question before.
    layout.Get<ui::Button>("Ok")->SetSprite(ConfirmSprite);
    layout.Get<ui::Label>("Cancel")->SetText(GetText(cancel));
    layout.Get("Line")->SetActive(false);
}

void TwoButtonMgr::Show(Callback onConfirm, Callback onCancel, TextId confirm, TextId cancel, TextId title, TextId info,
                        const ItemLine& line)
{
    // This call hides the item line, so the line can be switched on only after it.
    Show(std::move(onConfirm), std::move(onCancel), confirm, cancel, title, GetText(info) + '\n');

    const ui::Layout& layout = GetLayout();
    layout.Get("Line")->SetActive(true);
    layout.Get<ui::Sprite>("Line/Icon")->SetSprite(line.sprite);
    layout.Get<ui::Label>("Line/Name")->SetText(GetText(line.caption));
    layout.Get<ui::Label>("Line/Amount")->SetText(line.amount);
}

void TwoButtonMgr::MarkDestructive()
{
    // Has to follow Show, which puts the ordinary confirm sprite back.
    GetLayout().Get<ui::Button>("Ok")->SetSprite(DestructiveSprite);
}

// The callback comes by value because the members are cleared before it runs. Closing and clearing
// come first so that it may ask another question: done afterwards, they would close the new
// question and wipe its callbacks.
void TwoButtonMgr::Answer(Callback chosen)
{
    PlayClick();
    Close();
    m_OnConfirm = m_OnCancel = nullptr;
    // Empty when the asker gave no callback, as for the cancel of AskToConfirmLoss. The popup then
    // just closes.
    if (chosen)
        chosen();
}

void AskToConfirm(TextId question, Callback onConfirm, Callback onCancel)
{
    AskToConfirm(GetText(question), std::move(onConfirm), std::move(onCancel));
}

void AskToConfirm(const std::string& question, Callback onConfirm, Callback onCancel)
{
    TwoButtonMgr::Instance()->Show(std::move(onConfirm), std::move(onCancel), Text::Ok, Text::Cancel, Text::Notice,
                                   question);
}

void AskToConfirmLoss(TextId question, Callback onConfirm)
{
    AskToConfirmLoss(GetText(question), std::move(onConfirm));
}

void AskToConfirmLoss(const std::string& question, Callback onConfirm)
{
    AskToConfirm(question, std::move(onConfirm));
    TwoButtonMgr::Instance()->MarkDestructive();
}

}  // namespace game
