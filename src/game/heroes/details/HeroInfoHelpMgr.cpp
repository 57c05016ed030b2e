/*
 * Fills two help pages with cards of one example hero and switches between them. The cards never
 * change, so Bind sets them once and Show only opens the popup on the grade page.
 */
#include "game/heroes/details/HeroInfoHelpMgr.h"

#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/heroes/Screens.h"
#include "game/tables/display/HeroCard.h"

namespace game {

namespace {

constexpr int ExampleHero = 14;

}  // namespace

void HeroInfoHelpMgr::Bind(ui::Layout& layout)
{
    m_TabButtons = layout.GetAll<ui::Button>("Tab");
    m_TabViews = layout.GetAll("Page");
    AddHandler("Click_Tab", &HeroInfoHelpMgr::Click_Tab);
    AddHandler("Click_Close", &HeroInfoHelpMgr::Click_Close);

    const auto grades = HeroCard::AllIn(layout, "GradeStep#/Hero");
    for (int grade = 0; grade < std::ssize(grades); ++grade)
        grades[grade]->Set({.hero = ExampleHero, .grade = grade});
    // The first star comes with the hero; each card shows an awakening that unlocks the next skill.
    const auto awakenings = HeroCard::AllIn(layout, "AwakenStep#/Hero");
    // Card 0 shows awakening 1, card 1 awakening 2, and so on.
    for (int card = 0; card < std::ssize(awakenings); ++card)
        awakenings[card]->Set({.hero = ExampleHero, .awaken = card + 1});
}

void HeroInfoHelpMgr::Show()
{
    Open();
    // Going through the tab's handler keeps buttons and pages in step.
    Click_Tab(Tab::Grade);
}

void HeroInfoHelpMgr::Click_Tab(Tab tab)
{
    PlayClick();
    LightTab(m_TabButtons, tab);
    // A tab's enum value is its page index, so the layout must list its pages in the order of Tab.
    for (size_t page = 0; page < m_TabViews.size(); ++page)
        m_TabViews[page]->SetActive(page == static_cast<size_t>(tab));
}

}  // namespace game
