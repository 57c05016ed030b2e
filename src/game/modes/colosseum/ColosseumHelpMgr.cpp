/*
 * Writes the season's rewards into their labels at binding, and after that only switches pages.
 * Opening the popup and tapping a tab both end in SetScreen, which redraws every tab and page, so
 * no earlier state has to be undone.
 */
#include "game/modes/colosseum/ColosseumHelpMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/player/SeasonReward.h"

namespace game {

void ColosseumHelpMgr::Bind(ui::Layout& layout)
{
    const auto amounts = layout.GetAll<ui::Label>("Tier#/Amount");
    // Rewards are matched to labels by position, so the layout needs at least one label for each
    // tier.
    for (int tier = 0; const int diamonds : ColosseumSeasonRewards())
        amounts.at(tier++)->SetText(std::to_string(diamonds));
    AddHandler("Tab_Rule", &ColosseumHelpMgr::Tab_Rule);
    AddHandler("Tab_Reward", &ColosseumHelpMgr::Tab_Reward);
    AddHandler("Click_Close", &ColosseumHelpMgr::Click_Close);
}

void ColosseumHelpMgr::Show()
{
    Open();
    SetScreen(Page::Rules);
}

void ColosseumHelpMgr::SetScreen(Page shown)
{
    const auto tabs = GetLayout().GetAll<ui::Button>("Tab");
    const auto pages = GetLayout().GetAll("Page");
    for (size_t page = 0; page < pages.size(); ++page) {
        // A page's index is its enumerator, so tabs and pages must both stand in the layout in the
        // order of Page.
        const bool open = static_cast<Page>(page) == shown;
        tabs[page]->SetSprite(open ? "Tab_on" : "Tab_off");
        pages[page]->SetActive(open);
    }
}

void ColosseumHelpMgr::Tab_Rule()
{
    PlayClick();
    SetScreen(Page::Rules);
}

void ColosseumHelpMgr::Tab_Reward()
{
    PlayClick();
    SetScreen(Page::Rewards);
    Guide::Get().Notify({Script::Colosseum});
}

}  // namespace game
