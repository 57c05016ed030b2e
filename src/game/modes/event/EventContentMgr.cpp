/*
 * Opens the event lobby with its single row and shows the tickets held against a fixed most of
 * one.
 */
#include "game/modes/event/EventContentMgr.h"

#include "game/modes/event/EventContentItem.h"
#include "game/player/PlayerMgr.h"

namespace game {

void EventContentMgr::Bind(ui::Layout& layout)
{
    BindLobby<EventContentItem>(layout);
}

void EventContentMgr::Show()
{
    constexpr int Stages = 1;
    constexpr int MostTickets = 1;
    Open();
    FillList(Stages);
    SetEntries(Player().GetChargedItem(TicketId::EventStage), MostTickets);
}

}  // namespace game
