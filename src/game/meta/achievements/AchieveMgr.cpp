/*
 * Runs the achievement popup: its tabs, their badges and the button that claims everything on the
 * open tab. Click_Tab stores the category and fills the list, whose rows read it back through
 * GetSelected. Whether a goal can be claimed, and the claim itself, are left to the player state.
 */
#include "game/meta/achievements/AchieveMgr.h"

#include "game/core/Guide.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/Tabs.h"
#include "game/meta/achievements/AchieveItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

// The lifetime tab has no hint, and the empty text clears the one left by the tab before.
std::string HintFor(AchievementCategory category)
{
    switch (category) {
    case AchievementCategory::Daily: return GetText(Text::AchieveDailyHint);
    case AchievementCategory::Weekly: return GetText(Text::AchieveWeeklyHint);
    default: return {};
    }
}

}  // namespace

void AchieveMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<AchieveItem>("List");
    m_Tab = layout.GetAll<ui::Button>("Tab");
    m_Badges = layout.GetAll("Tab#/Badge");
    m_Hint = layout.Get<ui::Label>("Hint");
    AddHandler("Click_Tab", &AchieveMgr::Click_Tab);
    AddHandler("Click_ReceiveAll", &AchieveMgr::Click_ReceiveAll);
    AddHandler("Click_Close", &AchieveMgr::Click_Close);
}

void AchieveMgr::Update()
{
    if (!IsOpen())
        return;
    // Badges are found by the category's number, so the layout needs one for each category, in the
    // order of the enum. Asking again at each update lets a badge follow claims and progress while
    // the popup is open.
    for (int category = 0; category < AchievementCategoryCount; ++category)
        m_Badges[category]->SetActive(Player().GetAchieveCheck(static_cast<AchievementCategory>(category)));
}

void AchieveMgr::Show()
{
    Open();
    Click_Tab(AchievementCategory::Daily);
}

void AchieveMgr::Click_Tab(AchievementCategory category)
{
    PlayClick();
    // Must be set before Fill, since the rows choose their goals by it.
    m_Selected = category;
    LightTab(m_Tab, category);
    m_Hint->SetText(HintFor(category));
    m_List->Fill(Tables().GetAchievementOrderCnt(category));
    if (category == AchievementCategory::Permanent)
        Guide::Get().Notify({Script::Achieve});
}

void AchieveMgr::Click_ReceiveAll()
{
    PlayClick();
    const int goals = Tables().GetAchievementOrderCnt(m_Selected);
    bool claimedAny = false;
    // Covers every goal of the tab, also those scrolled out of view, and uses the same translation
    // from place to number as the rows. Each place is visited once, so a lifetime chain gets one
    // claim call per tap.
    for (int place = 0; place < goals; ++place) {
        const int num = Tables().GetAchievementOrderNum(m_Selected, place);
        if (!Player().CanClaimAchievement(m_Selected, num))
            continue;
        Player().AddAchievementChecker(m_Selected, num);
        claimedAny = true;
    }
    // Filling the list again makes the rows show the claims just made.
    m_List->Fill(goals);
    if (claimedAny)
        ShowMessage(Text::RewardReceived);
}

}  // namespace game
