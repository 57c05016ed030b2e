/*
 * Shows one raid by its row number and keeps its button in step with the tickets. A tap passes the
 * number to RaidContentMgr, which moves on to the difficulties.
 */
#include "game/modes/raid/RaidContentItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/modes/raid/RaidContentMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

namespace game {

void RaidContentItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_Button = row.Get<ui::Button>("Enter");
    AddHandler("Click_Enter", &RaidContentItem::Click_Enter);
}

void RaidContentItem::SetScreen()
{
    m_Row->Get<ui::Sprite>("Picture")->SetSprite(Format("Boss_Image{0}", GetNum()));
    m_Row->Get<ui::Label>("Name")->SetText(Tables().GetRaidName(GetNum()));
    SetListedText(*m_Row->Get<ui::Label>("Info"), RaidDescriptions, GetNum());
    // Sets the button at once, so that a new row does not wait for the next update.
    Update();
}

void RaidContentItem::Update()
{
    constexpr int UnitsOfTime = 2;
    const int tickets = Player().GetChargedItem(TicketId::Raid);
    const bool recharging = tickets < Tables().GetChargedItemMax(TicketId::Raid);
    // The wait and the lock are separate: with 1 ticket of 3 the button tells the wait and still
    // works, and with 0 it tells the wait and is off.
    m_Button->SetText(recharging ? Format(Text::RaidNextTicket, DescribeTicketWait(TicketId::Raid, UnitsOfTime))
                                 : GetText(Text::Enter));
    m_Button->SetOn(tickets > 0);
}

void RaidContentItem::Click_Enter()
{
    PlayClick();
    // The handler checks the button itself, so without a ticket a tap does no more than click.
    if (!m_Button->IsOn())
        return;
    RaidContentMgr::Instance()->SelectContents(GetNum());
    Guide::Get().Notify({Script::Raid});
}

}  // namespace game
