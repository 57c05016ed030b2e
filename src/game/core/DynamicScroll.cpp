/*
 * Maps a long list onto a small pool of rows. m_FirstLine is the list line shown at the top of the
 * pool, and a row's number follows from it and from the row's place in m_ItemList. Recycle turns
 * the scrolled distance into whole lines, rotates the pool and rebinds only the rows that changed
 * ends, while SetList rebinds them all. Both finish the layout through Sorting.
 */
#include "game/core/DynamicScroll.h"

#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace game {

void DynamicScroll::Awake()
{
    m_UIScrollView = GetNode().Get<ui::ScrollView>();
    m_UIGrid = GetNode().GetInChildren<ui::Grid>();
    if (!m_UIScrollView || !m_UIGrid)
        throw ContentError({GetNode().Name()}, "a recycling list is a scroll view with a grid in it");
    // Not on the fixed step: that stands still while the game is paused, and the finger does not.
    m_UIScrollView->On(ui::Trigger::Change, Guarded(&DynamicScroll::Recycle));
}

void DynamicScroll::SetList()
{
    if (!Loops())
        m_FirstLine = std::clamp(m_FirstLine, 0, GetLastFirstLine());
    for (int place = 0; place < std::ssize(m_ItemList); ++place)
        BindRow(place);
    Sorting();
    m_UIScrollView->KeepInBounds();
    Recycle();
}

void DynamicScroll::PositionReset()
{
    m_UIScrollView->ResetPosition();
    if (std::exchange(m_FirstLine, 0) != 0)
        SetList();
}

void DynamicScroll::Fill(int count)
{
    m_FirstLine = 0;
    SetCnt(count);
    SetList();
    // This redraws again only if the view was still scrolled and Recycle had moved the lines on.
    PositionReset();
}

DynamicScrollItem* DynamicScroll::GetItem(int number) const
{
    const auto found = std::ranges::find_if(m_ItemList, [&](const auto& item) { return item->m_Num == number; });
    // Hidden rows past the end keep their numbers, so the count is tested too.
    return found == m_ItemList.end() || number >= m_ItemCnt ? nullptr : found->Get();
}

void DynamicScroll::Sorting()
{
    m_UIGrid->Reposition();
    const float line = glm::length(GetLineStep());
    if (Loops())
        m_UIScrollView->SetOverhang(line * m_ItemCnt, line * m_ItemCnt);
    else
        m_UIScrollView->SetOverhang(line * m_FirstLine, line * (GetLastFirstLine() - m_FirstLine));
}

std::vector<Node*> DynamicScroll::GetRowNodes() const
{
    std::vector<Node*> rows;
    for (const auto& child : m_UIGrid->GetNode().Children())
        rows.push_back(child.get());
    if (rows.empty() || rows.size() % m_UIGrid->GetPerLine() != 0)
        throw ContentError({m_UIGrid->GetPath()}, "a recycling list's grid must hold whole lines of rows");
    return rows;
}

void DynamicScroll::AddList(DynamicScrollItem& item)
{
    const Handle<ui::Layout> row = item.GetNode().Get<ui::Layout>();
    item.AddHandler("OnClick", &DynamicScrollItem::OnClick);
    item.Bind(*row);
    row->Connect(item);
    m_ItemList.emplace_back(item);
}

void DynamicScroll::BindRow(int place)
{
    DynamicScrollItem& item = *m_ItemList[place];
    item.m_Num = m_FirstLine * m_UIGrid->GetPerLine() + place;
    // The second remainder handles lines before the start: -1 in a list of 10 becomes 9.
    if (Loops())
        item.m_Num = (item.m_Num % m_ItemCnt + m_ItemCnt) % m_ItemCnt;

    Node& row = item.GetNode();
    row.SetName(std::to_string(item.m_Num));
    row.SetSiblingIndex(place);
    row.SetActive(item.m_Num < m_ItemCnt);
    if (row.IsActive())
        item.SetScreen();
}

void DynamicScroll::Recycle()
{
    const Vec2 step = GetLineStep();
    // The floor makes 2.5 lines count as 2 and -0.3 as -1, so a line is brought in at the front as
    // soon as the view passes its edge.
    int lines = static_cast<int>(std::floor(glm::dot(m_UIScrollView->GetOffset(), step) / glm::dot(step, step)));
    if (!Loops())
        lines = std::clamp(lines, -m_FirstLine, std::max(GetLastFirstLine() - m_FirstLine, 0));
    if (lines == 0)
        return;

    m_FirstLine += lines;
    const int pool = static_cast<int>(m_ItemList.size());
    // With one row per line, a pool of 8 and 3 lines on, the first three rows go to the end and
    // places 5 to 7 are rebound. A longer jump rebinds the whole pool.
    const int moved = std::min(std::abs(lines) * m_UIGrid->GetPerLine(), pool);
    std::rotate(m_ItemList.begin(), m_ItemList.begin() + (lines > 0 ? moved : pool - moved), m_ItemList.end());
    for (int place = 0; place < pool; ++place) {
        if (lines > 0 ? place >= pool - moved : place < moved)
            BindRow(place);
        else
            m_ItemList[place]->GetNode().SetSiblingIndex(place);
    }
    m_UIScrollView->Shift(step * static_cast<float>(-lines));
    Sorting();
}

void DynamicScroll::SpringBy(int lines)
{
    // Steps add to the target, not to the present offset, so two quick calls move two lines.
    m_UIScrollView->SpringTo(m_UIScrollView->GetSpringTarget() + GetLineStep() * static_cast<float>(lines));
}

bool DynamicScroll::Loops() const
{
    return m_Loop && m_ItemCnt > 1;
}

int DynamicScroll::GetPoolLines() const
{
    return static_cast<int>(m_ItemList.size()) / m_UIGrid->GetPerLine();
}

int DynamicScroll::GetLastFirstLine() const
{
    const int perLine = m_UIGrid->GetPerLine();
    // Lines are rounded up: 10 rows at 3 per line make 4, and a pool of 3 lines leaves 1.
    return std::max((m_ItemCnt + perLine - 1) / perLine - GetPoolLines(), 0);
}

Vec2 DynamicScroll::GetLineStep() const
{
    const Vec2 cell = m_UIGrid->GetCell();
    return m_UIScrollView->GetDirection() == ui::Direction::Vertical ? Vec2(0, cell.y) : Vec2(-cell.x, 0);
}

}  // namespace game
