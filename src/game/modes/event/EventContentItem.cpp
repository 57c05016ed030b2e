/*
 * Keeps the event row's button in step with the ticket count. Update sets both its text and its
 * state, and Click_Enter relies on that state instead of counting tickets again.
 */
#include "game/modes/event/EventContentItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Texts.h"
#include "game/modes/common/Lobby.h"
#include "game/player/PlayerMgr.h"
#include "text/common.h"

namespace game {

void EventContentItem::Bind(ui::Layout& row)
{
    m_Button = row.Get<ui::Button>("Enter");
    AddHandler("Click_Enter", &EventContentItem::Click_Enter);
}

void EventContentItem::Update()
{
    constexpr int UnitsOfTime = 3;
    const bool hasTicket = Player().GetChargedItem(TicketId::EventStage) > 0;
    // With a ticket the button reads as the way in; without one it shows the wait in three units.
    m_Button->SetText(hasTicket ? GetText(Text::Enter) : DescribeTicketWait(TicketId::EventStage, UnitsOfTime));
    m_Button->SetOn(hasTicket);
}

void EventContentItem::Click_Enter()
{
    PlayClick();
    if (!m_Button->IsOn())
        return;
    Hub::Get().ClosePanels();
    System().MoveScene(SceneName::Event);
}

}  // namespace game
