/*
 * Shows a list of text pages one at a time and, after the last, runs the caller's callback or else
 * notifies the guide. The list must not be empty, since at() would throw on the first page.
 */
#include "game/modes/temple/TempleText.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"

namespace game {

void TempleText::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Next", &TempleText::Click_Next);
}

void TempleText::Show(Callback onFinished, std::vector<TextId> pages)
{
    m_OnFinished = std::move(onFinished);
    m_Text = std::move(pages);
    m_Num = 0;
    Open();
    SetScreen();
}

void TempleText::SetScreen()
{
    GetLayout().Get<ui::Label>("Page")->SetText(GetText(m_Text.at(m_Num)));
}

void TempleText::Click_Next()
{
    PlayClick();
    if (m_Num + 1 < m_Text.size()) {
        ++m_Num;
        SetScreen();
        return;
    }

    // Closed and emptied before the call, because the callback may open this box again with new
    // pages.
    Close();
    if (const Callback onFinished = std::exchange(m_OnFinished, nullptr))
        onFinished();
    else
        Guide::Get().Notify({Script::Temple});
}

}  // namespace game
