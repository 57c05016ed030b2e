/*
 * Tells a story through TempleText and then moves on according to its type. The welcome closes
 * straight into TempleSelector, while the prize stories first show the prize in a popup.
 */
#include "game/modes/temple/TempleEffect.h"

#include "engine/ui/Widgets.h"
#include "game/core/OneButtonMgr.h"
#include "game/modes/temple/TempleRules.h"
#include "game/modes/temple/TempleSelector.h"
#include "game/modes/temple/TempleText.h"
#include "text/common.h"
#include "text/temple.h"

namespace game {

void TempleEffect::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Skip", &TempleEffect::Click_Close);
}

void TempleEffect::Show(Story story)
{
    m_Type = story;
    Open();
    SetScreen();
}

void TempleEffect::SetScreen()
{
    GetLayout().Get("Backdrop")->SetActive(m_Type == Story::Intro);
    TempleText& box = *TempleText::Instance();
    if (m_Type == Story::Intro) {
        box.Show(Guarded(&TempleEffect::Close),
                 {Text::TempleWelcome, Text::TempleWelcomeServe, Text::TempleWelcomeDonate, Text::TempleWelcomeHero});
        return;
    }
    box.Show(Guarded(&TempleEffect::ShowPrize),
             {m_Type == Story::GetHero ? Text::TempleHeroStory : Text::TempleArtifactStory});
}

void TempleEffect::ShowPrize()
{
    // Read from the selection, which is still the temple that received the donation. This is
    // display alone; Donate has already granted the prize.
    const Reward prize =
        m_Type == Story::GetHero ? TempleHero(TempleSelector::Instance()->GetSelected()) : TempleArtifact;
    OneButtonMgr::Instance()->Show(Guarded(&TempleEffect::Close), Text::Ok, Text::Notice, Text::TemplePrize, prize);
}

// The text box is closed here too, because a skipped story leaves it open. After the last temple's
// hero the artifact's story follows; that changes the type, so the next Close ends the chain.
void TempleEffect::Close()
{
    TempleText::Instance()->Close();
    Popup::Close();
    if (m_Type == Story::Intro)
        TempleSelector::Instance()->Show();
    else if (m_Type == Story::GetHero && AreAllTemplesAtTop())
        Show(Story::GetArtifact);
}

}  // namespace game
