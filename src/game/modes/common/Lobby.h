#pragma once

#include "game/core/ScrollPopup.h"
#include "game/core/text/TextId.h"

#include <span>

namespace engine::ui {
class Label;
}

namespace game {

// A list on the way from the challenge menu into a battle. It has a title, a line of advice, the count of
// entries and its rows, and its close button leads one step back.
class Lobby : public ListPopup {
public:
    void Click_Close() override;

protected:
    template <class Item>
    void BindLobby(ui::Layout& layout)
    {
        m_List = AddList<Item>("List");
        BindFrame(layout);
    }

    // Opens the screen that this one was reached from.
    virtual void StepBack();

    void FillList(int rows) { m_List->Fill(rows); }
    void SetEntries(int left, int most);
    void SetTickets(int ticket);

private:
    void BindFrame(const ui::Layout& layout);

    Handle<DynamicScroll> m_List;
    Handle<ui::Label> m_Entries;
};

// Gives a label the text at a place in a list. Where the list has none, the label stays as it is.
void SetListedText(ui::Label& label, std::span<const TextId> texts, int place);

// The time until a ticket comes back, in so many units.
std::string DescribeTicketWait(int ticket, int units);

}  // namespace game
