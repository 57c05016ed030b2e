/*
 * Runs the hero list and the party editor on top of it. Each Show sets the mode and loads the
 * slots, then SetHeroList resets the choices and Reflesh builds m_HeroList, from which the rows
 * draw themselves by position. A tap on a party cell goes to SetSelect, a row's button goes to
 * ChangeHero, and both work on m_HeroSlot alone. Click_OK is the one place where that copy reaches
 * the player state and the server.
 */
#include "game/heroes/party/HeroListMgr.h"

#include "engine/base/Lists.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/SceneName.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/heroes/Screens.h"
#include "game/heroes/party/HeroListItem.h"
#include "game/heroes/party/PartyItem.h"
#include "game/heroes/party/TeamColorMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/heroes.h"

namespace game {

namespace {

// What each grade of each owned hero adds to attack, defence and health.
constexpr std::array<float, 3> BonusPerGrade{50, 50, 500};

// Each kind of party has its own server call, and none of them is handed the slots.
void PostParty(PartyKind party)
{
    switch (party) {
    case PartyKind::Normal: Network().UpdatePlayerHeroSlot(); break;
    case PartyKind::Tower: Network().UpdatePlayerTowerHeroSlot(); break;
    case PartyKind::Colosseum: Network().UpdateColosseum(); break;
    }
}

}  // namespace

void HeroListMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<HeroListItem>("List");
    m_PartyItem = AddParts<PartyItem>(layout, "Slot");
    m_Sort = layout.Get<ui::PopupList>("Sort");
    m_Filter.Bind(layout);
    AddHandler("Change_List", &HeroListMgr::Reflesh);
    AddHandler("Click_OK", &HeroListMgr::Click_OK);
    AddHandler("Click_Close", &HeroListMgr::Click_Close);
    AddHandler("Click_TeamColor", [](int) { TeamColorMgr::Instance()->Show(TeamColorMgr::Tab::Apply); });
}

void HeroListMgr::Show()
{
    SetMode(Text::HeroListTitle, Text::HeroListHint, false);
    // m_Party stays empty until a party is first opened for editing; until then the stage party is
    // read again at each look.
    if (!m_Party)
        m_HeroSlot = Player().GetParty(PartyKind::Normal).slots;
    SetHeroList();
}

void HeroListMgr::Show(PartyKind party)
{
    if (party == PartyKind::Colosseum)
        SetMode(Text::ArenaPartyTitle, Text::ArenaPartyHint, true);
    else
        SetMode(Text::PartyTitle, Text::PartyHint, true);
    // The slots must be loaded before the cells and rows are drawn, since those read them back
    // through GetSlotHero and GetParty.
    m_Party = party;
    m_HeroSlot = Player().GetParty(party).slots;
    SetParty();
    SetHeroList();

    if (party == PartyKind::Normal)
        Guide::Get().Notify({Script::Party});
    else if (party == PartyKind::Tower)
        Guide::Get().Notify({Script::Tower});
}

void HeroListMgr::Close()
{
    // Without this the slot chosen last time would still be selected at the next opening, and the
    // rows would offer their heroes for it.
    SetSelect(-1);
    ListPopup::Close();
}

void HeroListMgr::SetMode(TextId title, TextId hint, bool editing)
{
    // Opening comes first because Reflesh, which both Show methods reach after this, does nothing
    // while the popup is closed.
    Open();
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Title")->SetText(GetText(title));
    layout.Get<ui::Label>("Hint")->SetText(GetText(hint));
    layout.Get("Editor")->SetActive(editing);
    layout.Get("Gallery")->SetActive(!editing);
}

void HeroListMgr::SetParty()
{
    for (const auto& cell : m_PartyItem)
        cell->SetScreen();
}

void HeroListMgr::SetHeroList()
{
    m_Filter.Reset();
    // Reflesh casts the chosen index to HeroOrder, so these captions must keep the order of that
    // enum.
    m_Sort->SetItems({GetText(Text::SortByLevel), GetText(Text::SortByGrade), GetText(Text::SortByAwakening)});
    m_Sort->SetIndex(0);
    Reflesh();
}

void HeroListMgr::SetBonuses()
{
    const auto collection = GetLayout().GetAll<ui::Label>("CollectionBonus");
    const auto grade = GetLayout().GetAll<ui::Label>("GradeBonus");
    for (int stat = 0; stat < std::ssize(BonusPerGrade); ++stat) {
        // The names are taken by counting on from ShortAttack, in the same order as BonusPerGrade.
        // A grade buff of 3 gives 150, 150 and 1500 before formatting.
        const TextId name = Text::ShortAttack + stat;
        collection.at(stat)->SetText(Format("{0} : {1}%", name, ToPercent(Player().GetHeroCollectionBuff())));
        grade.at(stat)->SetText(
            Format("{0} : {1}", name, GetDoubleString(Player().GetHeroGradeBuff() * BonusPerGrade.at(stat))));
    }
}

void HeroListMgr::Reflesh()
{
    if (!IsOpen())
        return;
    SetBonuses();
    SetParty();
    // The list is rebuilt before Fill because the rows look their hero up in it with GetHero, and
    // the count must match it.
    m_HeroList = m_Filter.GetHeroes();
    SortHeroes(m_HeroList, static_cast<HeroOrder>(m_Sort->GetIndex()));
    m_List->Fill(static_cast<int>(m_HeroList.size()));
}

void HeroListMgr::SetSelect(int slot)
{
    // A slot of -1 equals no cell, so it clears every mark. The rows are not redrawn here, which
    // is why a tap on a party cell calls Reflesh afterwards.
    m_Selected = slot;
    for (int cell = 0; cell < std::ssize(m_PartyItem); ++cell)
        m_PartyItem[cell]->SetSelected(cell == slot);
}

bool HeroListMgr::GetParty(int hero) const
{
    return Contains(m_HeroSlot, hero);
}

void HeroListMgr::ChangeHero(int hero)
{
    // Needs a selected slot. The party affects neither the filter nor the order, so m_HeroList is
    // kept as it is.
    m_HeroSlot = WithHeroIn(m_HeroSlot, m_Selected, hero);
    SetParty();
    m_List->SetList();
}

void HeroListMgr::Click_OK()
{
    PlayClick();
    // When heroes were only looked at, there may be no party to save. An empty tower or colosseum
    // party is refused and the popup stays open, while the stage party has no such condition.
    if (!m_Party || (m_Party != PartyKind::Normal && m_HeroSlot == EmptySlots))
        return;
    const PartyKind party = *m_Party;
    Close();
    // The player state takes the slots before the server call and the signal, which carry only the
    // kind of party, so a listener that reads the party finds the new one.
    Player().SetParty(party, m_HeroSlot);
    PostParty(party);
    partySaved(party);

    if (party == PartyKind::Normal) {
        System().MoveScene(SceneName::Stage);
        Guide::Get().Notify({Script::PartyB, Script::Party});
    } else if (party == PartyKind::Tower) {
        Guide::Get().Notify({Script::Tower});
    }
}

void HeroListMgr::Click_Close()
{
    PlayClick();
    Hub::Get().ClosePanels();
    Close();
}

}  // namespace game
