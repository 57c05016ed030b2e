/*
 * Carries the offers from the server to the rows and a challenge on to the battle. Show and a
 * refresh only send a request; the reply arrives by signal in Receive, which replaces the contents
 * of OpponentMgr and redraws the rows from there. A row selects its opponent and asks the server,
 * whose consent comes back as another signal and moves the scene.
 */
#include "game/modes/colosseum/OpponentListMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/SceneName.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/core/text/Texts.h"
#include "game/modes/colosseum/ColosseumInfoMgr.h"
#include "game/modes/colosseum/OpponentListItem.h"
#include "game/modes/colosseum/OpponentMgr.h"
#include "game/modes/colosseum/Standing.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/TicketId.h"
#include "text/colosseum.h"

namespace game {
namespace {

constexpr int Rows = 3;
constexpr int BattlePointsPerChallenge = 20;

bool CanRefresh()
{
    return Player().GetChargedItem(TicketId::OpponentRefresh) > 0;
}

}  // namespace

void OpponentListMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<OpponentListItem>("List");
    m_ReflashButton = layout.Get<ui::Button>("Refresh");
    AddHandler("Click_Close", &OpponentListMgr::Click_Close);
    AddHandler("Click_Reflash", &OpponentListMgr::Click_Reflash);
    Network().opponentsReceived.connect(sigc::mem_fun(*this, &OpponentListMgr::Receive));
    Network().challengeAccepted.connect(sigc::mem_fun(*this, &OpponentListMgr::EnterChallenge));
}

void OpponentListMgr::Show()
{
    // Reading the flag also clears it, so only the first opening after a challenge asks for a
    // fresh list, and later ones get the current list again.
    Network().SelectOpponent(std::exchange(m_EnableFreeReflash, false) ? OpponentList::Fresh : OpponentList::Current);
    WaitingMgr::Instance()->Show();
    Open();
    // Drawn before the reply is in, from whatever OpponentMgr holds now; Receive draws it again.
    SetScreen();
}

void OpponentListMgr::SetScreen()
{
    // There are three rows even when fewer offers came: a row without an opponent hides its
    // content.
    m_List->Fill(Rows);
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Score/Amount")->SetText(DescribeColosseumScore());
    layout.Get<ui::Label>("Place/Amount")->SetText(DescribeColosseumRank());
    layout.Get<ui::Label>("Tickets/Amount")
        ->SetText(Format(Text::OpponentTickets, Player().GetChargedItem(TicketId::Colosseum)));
}

void OpponentListMgr::Update()
{
    if (!IsOpen())
        return;
    m_ReflashButton->SetInteractable(CanRefresh());
    m_ReflashButton->SetText(DescribeOpponentRefreshes());
}

void OpponentListMgr::Receive(const OpponentsReply& reply)
{
    // The answer to a refresh may come after a challenge, and must not take that opponent away.
    if (!IsOpen())
        return;
    // This drops the selection as well as the offers, so it must not run once a challenge is under
    // way.
    Opponents().Clear();
    for (const OpponentRecord& offer : reply.opponents)
        Opponents().Add(offer);
    // When the server says closed, the player is put back in the lobby, just as by the close
    // button.
    if (reply.result == OpponentsReply::Result::Closed)
        Click_Close();
    else
        SetScreen();
}

void OpponentListMgr::EnterChallenge()
{
    // Set on entering, whatever the outcome of the battle, and used up by the next Show.
    m_EnableFreeReflash = true;
    Player().SetPoint(BattlePointsPerChallenge);
    // Forced, since the stage may be reloading just now, and nothing else would ever close the waiting popup.
    System().MoveScene(SceneName::Colosseum, SystemMgr::Move::Forced);
}

void OpponentListMgr::Click_Reflash()
{
    PlayClick();
    // The button is switched off only by the next Update, so a quick second tap can still arrive
    // here with no refresh left.
    if (!CanRefresh())
        return;
    Player().UseChargedItem(TicketId::OpponentRefresh);
    Network().SelectOpponent(OpponentList::Fresh);
}

void OpponentListMgr::Click_Close()
{
    PlayClick();
    Close();
    ColosseumInfoMgr::Instance()->Show();
}

}  // namespace game
