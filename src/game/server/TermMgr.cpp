/*
 * Fills a popup with the term texts from the package and tracks a mark for each. Ticking the last
 * open mark stores the consent and closes the popup, and closing it after a first run hands
 * control back to TitleUIMgr::LoginCheck.
 */
#include "game/server/TermMgr.h"

#include "engine/device/Platform.h"
#include "engine/ui/Widgets.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Settings.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/server/TitleUIMgr.h"

#include <algorithm>

namespace game {

void TermMgr::Bind(ui::Layout& layout)
{
    m_TermCheck = layout.GetAll<Node>("Consent#/Agree/Mark");
    AddHandler("Click_Term", &TermMgr::Click_Term);
    AddHandler("Click_Close", &TermMgr::Click_Close);
}

void TermMgr::Show(Mode mode)
{
    m_Option = mode;
    Open();
    int term = 0;
    for (const auto& text : GetLayout().GetAll<ui::Label>("Term#/Scroll/Text"))
        text->SetText(LoadTermText(term++));
    for (const auto& scroll : GetLayout().GetAll<ui::ScrollView>("Term#/Scroll"))
        scroll->ResetPosition();
    GetLayout().Get("FirstRun")->SetActive(mode == Mode::FirstRun);
}

void TermMgr::Close()
{
    Popup::Close();
    // The exchange resets the mode, so a second Close cannot start the login check again.
    if (std::exchange(m_Option, Mode::ReadOnly) == Mode::FirstRun)
        TitleUIMgr::LoginCheck();
}

std::string TermMgr::LoadTermText(int term)
{
    const std::string& language = GetSettings().languages.at(Prefs().GetLanguage());
    // A text that cannot be read leaves its page empty and does not stop the popup.
    return GetPlatform().package.Read(Format("Term/{0}{1}.txt", language, term)).value_or("");
}

void TermMgr::Click_Term(int term)
{
    PlayClick();
    Node& mark = *m_TermCheck.at(term);
    mark.SetActive(!mark.IsActive());
    if (std::ranges::all_of(m_TermCheck, [](const Handle<Node>& each) { return each->IsActive(); })) {
        Prefs().SetTerm(true);
        Close();
    }
}

}  // namespace game
