/*
 * Draws the lobby from the player's data and leads on to the other panels. Opening it and saving
 * the colosseum party redraw everything through SetScreen, while Update keeps the tickets and the
 * enter button current, since tickets recharge with time. The opponents' list takes the lobby's
 * place, whereas the rules open without closing it.
 */
#include "game/modes/colosseum/ColosseumInfoMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/meta/ranking/RankingMgr.h"
#include "game/modes/colosseum/ColosseumHelpMgr.h"
#include "game/modes/colosseum/OpponentListMgr.h"
#include "game/modes/colosseum/Standing.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/TicketId.h"

namespace game {

void ColosseumInfoMgr::Bind(ui::Layout& layout)
{
    m_Party = PartySheet(layout, PartyKind::Colosseum);
    // The party is edited in another popup, and this signal is how a change there reaches the
    // sheet drawn here.
    HeroListMgr::Instance()->partySaved.connect(sigc::mem_fun(*this, &ColosseumInfoMgr::OnPartySaved));
    m_EnterButton = layout.Get<ui::Button>("Enter");
    m_Tickets = layout.Get<ui::Label>("Tickets");
    AddHandler("Click_Enter", &ColosseumInfoMgr::Click_Enter);
    AddHandler("Click_Party", &ColosseumInfoMgr::Click_Party);
    AddHandler("Click_Rank", &ColosseumInfoMgr::Click_Rank);
    AddHandler("Click_Reward", &ColosseumInfoMgr::Click_Reward);
    AddHandler("Click_Receive", &ColosseumInfoMgr::Click_Receive);
}

void ColosseumInfoMgr::Show()
{
    Open();
    SetScreen();
}

void ColosseumInfoMgr::SetScreen()
{
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Score/Value")->SetText(DescribeColosseumScore());
    layout.Get<ui::Label>("Place/Value")->SetText(DescribeColosseumRank());
    layout.Get<ui::Label>("Wins/Value")->SetText(DescribeColosseumWins());
    m_Party.Draw();
    // Called at once, so that the button and the tickets are already right when the popup appears.
    Update();
}

void ColosseumInfoMgr::OnPartySaved(PartyKind kind)
{
    // Other modes save their parties through the same signal, and a closed lobby is redrawn by its
    // next Show anyway.
    if (kind == PartyKind::Colosseum && IsOpen())
        SetScreen();
}

void ColosseumInfoMgr::Update()
{
    if (!IsOpen())
        return;
    // Entering takes both a ticket and at least one hero in the party: three tickets with every
    // slot empty still leave the button off.
    m_EnterButton->SetInteractable(Player().GetChargedItem(TicketId::Colosseum) > 0 &&
                                   Player().GetParty(PartyKind::Colosseum).slots != EmptySlots);
    m_Tickets->SetText(DescribeColosseumTickets());
}

void ColosseumInfoMgr::Click_Enter()
{
    PlayClick();
    Close();
    OpponentListMgr::Instance()->Show();
}

void ColosseumInfoMgr::Click_Party()
{
    PlayClick();
    HeroListMgr::Instance()->Show(PartyKind::Colosseum);
}

void ColosseumInfoMgr::Click_Rank()
{
    PlayClick();
    Hub::Get().ClosePanels();
    RankingMgr::Instance()->Show(RankingType::Colosseum);
}

void ColosseumInfoMgr::Click_Reward()
{
    PlayClick();
    ColosseumHelpMgr::Instance()->Show();
    Guide::Get().Notify({Script::Colosseum});
}

void ColosseumInfoMgr::Click_Receive()
{
    PlayClick();
    Hub::Get().ClosePanels();
    Player().GetSaveRank();
}

}  // namespace game
