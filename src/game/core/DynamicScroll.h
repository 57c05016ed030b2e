#pragma once

#include "game/core/DynamicScrollItem.h"

#include <vector>

namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace game {

// Shows any number of rows with the few that a scroll view's grid holds. As the player scrolls, the line
// that has left at one end is bound to new numbers and put at the other, and the view is shifted by as
// much, so nothing seems to move. The grid needs one line more than the view can touch.
// A row's node is named after its number, so the third row's button has the path "List/2/Claim".
class DynamicScroll final : public Component {
public:
    // Makes a list of a scroll view, and puts an Item on each part in its grid.
    template <class Item, class... Arguments>
    static DynamicScroll& Make(Node& scrollView, const Arguments&... arguments)
    {
        auto& list = scrollView.Add<DynamicScroll>();
        for (Node* row : list.GetRowNodes())
            list.AddList(row->Add<Item>(arguments...));
        list.SetList();
        return list;
    }

    void Awake() override;

    // Nothing is redrawn until SetList.
    void SetCnt(int count) { m_ItemCnt = count; }
    int GetCnt() const { return m_ItemCnt; }
    // Redraws every row, and stays where the player has scrolled to as far as there are still rows there.
    void SetList();
    void PositionReset();
    // All three: so many rows, from the top.
    void Fill(int count);

    // The row that shows this number now, or null.
    DynamicScrollItem* GetItem(int number) const;

    // Makes the list endless, if it has more than one row.
    void SetLoop(bool loop) { m_Loop = loop && m_ItemCnt > 1; }
    void Sorting();
    void SpringPrev() { SpringBy(-1); }
    void SpringNext() { SpringBy(1); }

private:
    std::vector<Node*> GetRowNodes() const;
    void AddList(DynamicScrollItem& item);
    void BindRow(int place);
    void Recycle();
    void SpringBy(int lines);

    bool Loops() const;
    int GetPoolLines() const;
    int GetLastFirstLine() const;
    // The change of the view's offset that scrolls on by one line.
    Vec2 GetLineStep() const;

    Handle<ui::ScrollView> m_UIScrollView;
    Handle<ui::Grid> m_UIGrid;
    std::vector<Handle<DynamicScrollItem>> m_ItemList;  // in the order in which they are shown
    int m_ItemCnt = 0;
    int m_FirstLine = 0;  // the line of the whole list that the pool's first line shows
    bool m_Loop = false;
};

}  // namespace game
