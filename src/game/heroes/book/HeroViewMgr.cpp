/*
 * Builds the hero book afresh each time it opens or its filter changes. SetScreen empties the
 * table and adds the groups from the highest down, each with a header and as many rows as its
 * heroes need. Closing destroys the rows and clears the new marks.
 */
#include "game/heroes/book/HeroViewMgr.h"

#include "game/core/Sounds.h"
#include "game/heroes/Screens.h"
#include "game/heroes/book/BookFace.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

// A group is the awakening that its heroes start with.
constexpr int HighestGroup = 2;

void SetCount(const ui::Layout& layout, int owned, int all)
{
    layout.Get<ui::Label>("Owned")->SetText(Format("{0}/{1}", owned, all));
}

}  // namespace

void HeroViewMgr::Bind(ui::Layout& layout)
{
    m_ScrollView = layout.Get<ui::ScrollView>("List");
    m_Table = layout.Get<ui::Table>("Rows");
    m_Filter.Bind(layout);
    AddHandler("Change_List", &HeroViewMgr::SetScreen);
    AddHandler("Click_Close", &HeroViewMgr::Click_Close);
}

void HeroViewMgr::Show()
{
    Open();
    m_Filter.Reset();
    SetScreen();
}

void HeroViewMgr::SetScreen()
{
    m_Table->GetNode().DestroyChildren();
    // This count covers the whole book whatever the filter says; the group headers count within
    // the filter.
    SetCount(GetLayout(), Player().HeroCnt(), Tables().GetCanHaveHeroCnt());
    for (int group = HighestGroup; group >= 0; --group)
        CreateGroupRows(group);
    m_Table->Reposition();
    m_ScrollView->ResetPosition();
}

// A group without heroes still gets its header, but no rows.
void HeroViewMgr::CreateGroupRows(int group)
{
    std::vector<int> heroes = m_Filter.GetHeroes();
    std::erase_if(heroes, [group](int hero) { return Tables().GetAwaken(hero) != group; });

    ui::Layout& header = ui::Layout::Load("heroes/BookHeader", m_Table->GetNode());
    header.GetNode().SetName(std::to_string(group));
    header.Get<ui::Sprite>("Stars")->SetSprite(Format("{0}star", group + 1));
    SetCount(header, Player().HeroCnt(group, m_Filter.GetRace(), m_Filter.GetClass()), static_cast<int>(heroes.size()));

    auto next = heroes.begin();
    for (int line = 0; next != heroes.end(); ++line) {
        ui::Layout& row = ui::Layout::Load("heroes/BookRow", m_Table->GetNode());
        row.GetNode().SetName(Format("{0}-{1}", group, line));
        // Spare cells of the last row are hidden: with five cells a row, seven heroes fill one row
        // and two cells of the next.
        for (const auto& cell : row.GetAll<ui::Layout>("Face")) {
            cell->SetActive(next != heroes.end());
            if (next != heroes.end())
                AddPart<BookFace>(*cell, *next++);
        }
    }
}

void HeroViewMgr::Click_Close()
{
    PlayClick();
    m_Table->GetNode().DestroyChildren();
    // The marks go only now, so they survive a change of filter while the book is open.
    Player().CheckHeroClear();
    Close();
}

}  // namespace game
