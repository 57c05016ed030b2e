/*
 * Runs the tower's lobby, where the player sets a party, enters the climb or cashes in the floors
 * reached. SetScreen copies floor and entries from the player's data, and the buttons and cash-in
 * questions work from those copies. Both cash-in buttons go through AskToCashIn and end in CashIn,
 * the doubled one after paying diamonds. The lobby and the list of starting floors share the
 * popup, one hidden while the other shows.
 */
#include "game/modes/tower/TowerInfoMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/modes/tower/TowerDifficultyItem.h"
#include "game/modes/tower/TowerRules.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/challenges.h"
#include "text/common.h"

namespace game {

namespace {

constexpr int Plain = 1;
constexpr int Doubled = 2;

int DoublingPrice()
{
    return Tables().GetEvent_Count(EventCount::TowerDoublingPrice);
}

// Chains the popups by callback: with three rewards, the first popup carries the other two, the
// second carries one, and the last carries an empty list that ends the chain.
void ShowOneByOne(std::vector<Reward> rewards)
{
    if (rewards.empty())
        return;
    // Copied, since erasing the front element would leave a reference to it invalid.
    const Reward first = rewards.front();
    rewards.erase(rewards.begin());
    ShowReward(Text::TowerCashedIn, first, [rest = std::move(rewards)] { ShowOneByOne(rest); });
}

}  // namespace

void TowerInfoMgr::Bind(ui::Layout& layout)
{
    BindLobby<TowerDifficultyItem>(layout);
    m_Party = PartySheet(layout, PartyKind::Tower);
    HeroListMgr::Instance()->partySaved.connect(sigc::mem_fun(*this, &TowerInfoMgr::OnPartySaved));
    AddHandler("Click_Party", &TowerInfoMgr::Click_Party);
    AddHandler("Click_Store", &TowerInfoMgr::Click_Store);
    AddHandler("Click_Enter", &TowerInfoMgr::Click_Enter);
    AddHandler("Click_Receive", &TowerInfoMgr::Click_Receive);
    AddHandler("Click_ReceiveDouble", &TowerInfoMgr::Click_ReceiveDouble);
}

void TowerInfoMgr::Show()
{
    Open();
    SetScreen();
}

void TowerInfoMgr::SetScreen()
{
    m_Floor = Player().GetFloor();
    m_Tower = Player().GetTower();
    ShowStartFloors(false);
    m_Party.Draw();
    SetEntries(m_Tower, PlayerMgr::GetMaxTower());
    DrawButtons();
}

// The hero list announces other parties too, and those do not touch this screen.
void TowerInfoMgr::OnPartySaved(PartyKind kind)
{
    if (kind == PartyKind::Tower)
        SetScreen();
}

void TowerInfoMgr::DrawButtons()
{
    const ui::Layout& layout = GetLayout();
    const auto enter = layout.Get<ui::Button>("Lobby/Enter");
    const auto receive = layout.Get<ui::Button>("Receive");
    const bool hasEntry = m_Tower > 0;
    enter->SetText(GetText(hasEntry ? Text::Enter : Text::Completed));
    enter->SetOn(hasEntry);
    receive->SetText(GetText(hasEntry ? Text::ClaimReward : Text::Completed));
    receive->SetOn(CanCashIn());
    layout.Get<ui::Button>("ReceiveDouble")->SetOn(CanCashIn());
    layout.Get<ui::Label>("ReceiveDouble/Price")->SetText(std::to_string(DoublingPrice()));
}

// Hiding the list also empties it, as it is filled with 0 items.
void TowerInfoMgr::ShowStartFloors(bool shown)
{
    GetLayout().Get("Lobby")->SetActive(!shown);
    GetLayout().Get("StartFloors")->SetActive(shown);
    FillList(shown ? TowerDifficultyItem::Count : 0);
}

// Closing steps back: from the starting floors to the lobby, and from the lobby out of the popup.
void TowerInfoMgr::Click_Close()
{
    if (GetLayout().Get("Lobby")->IsActive()) {
        Lobby::Click_Close();
        return;
    }
    PlayClick();
    ShowStartFloors(false);
}

void TowerInfoMgr::Click_Party()
{
    PlayClick();
    HeroListMgr::Instance()->Show(PartyKind::Tower);
}

void TowerInfoMgr::Click_Store()
{
    PlayClick();
    Hub::Get().ClosePanels();
    Hub::Get().OpenStore(Hub::StoreTab::Diamonds);
}

void TowerInfoMgr::Click_Enter()
{
    PlayClick();
    const int floor = Player().GetFloor();
    // Without an entry, with an empty party or at the top floor, the click has no effect beyond
    // its sound.
    if (m_Tower <= 0 || Player().GetParty(PartyKind::Tower).slots == EmptySlots || IsTopFloor(floor))
        return;
    // Above floor 0 a climb is under way and resumes at once. At 0 the player chooses a starting
    // floor first.
    if (floor > 0) {
        Hub::Get().ClosePanels();
        System().MoveScene(SceneName::Tower);
        return;
    }
    ShowStartFloors(true);
    Guide::Get().Notify({Script::Tower});
}

void TowerInfoMgr::Click_Receive()
{
    AskToCashIn(Text::TowerConfirmCashIn, Plain, Guarded([this] { CashIn(Plain); }));
}

void TowerInfoMgr::Click_ReceiveDouble()
{
    AskToCashIn(Text::TowerConfirmDouble, Doubled, Guarded(&TowerInfoMgr::CashInDouble));
}

// Names the floor and the amount before anything is claimed: a count of 5 is quoted as 10 when
// doubled. If there is nothing to cash in, a message takes the question's place.
void TowerInfoMgr::AskToCashIn(TextId question, int times, Callback onConfirm) const
{
    PlayClick();
    if (CanCashIn())
        AskToConfirm(Format(question, m_Floor, Tables().GetTowerRewardCount(m_Floor) * times), std::move(onConfirm));
    else
        ShowMessage(Text::NothingToClaim);
}

// Runs after the confirmation and looks at price and diamonds then. The rewards are claimed just
// when the payment succeeds.
void TowerInfoMgr::CashInDouble()
{
    const int price = DoublingPrice();
    if (Player().GetResource(ItemId::Diamond) >= price && Player().UseResource(ItemId::Diamond, price))
        CashIn(Doubled);
}

void TowerInfoMgr::CashIn(int times)
{
    // Uses the floor that the question named. SetScreen comes afterwards to read floor and entries
    // again, so that the buttons match what is left.
    ShowOneByOne(CashInTower(m_Floor, times));
    SetScreen();
}

}  // namespace game
