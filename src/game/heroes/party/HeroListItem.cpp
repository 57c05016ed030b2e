/*
 * Fills one row of the hero list and passes its taps on. SetScreen asks HeroListMgr for the hero
 * at the row's position and stores the number, which both click handlers then use. Everything else
 * shown is read anew from the player state.
 */
#include "game/heroes/party/HeroListItem.h"

#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/heroes/HeroDisplay.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

void HeroListItem::Bind(ui::Layout& row)
{
    m_Card = HeroCard::In(row);
    m_Shards = row.Get<ui::Bar>("Shards");
    m_Change = row.Get("Change");
    m_InParty = row.Get("InParty");
    m_CanAwaken = row.Get("CanAwaken");
    AddHandler("Click_Change", &HeroListItem::Click_Change);
}

void HeroListItem::SetScreen()
{
    const HeroListMgr& list = *HeroListMgr::Instance();
    m_HeroNum = list.GetHero(GetNum());
    const bool owned = Player().HasHero(m_HeroNum);
    // ChangeHero writes to the selected slot with a checked index, so the button must stay hidden
    // while the selection is -1.
    const bool offered = owned && list.GetSelect() >= 0;

    HeroCard::Look look = LookOf(m_HeroNum);
    look.levelForm = "LV{0}";
    m_Card->Set(look);
    m_Change->SetActive(offered);
    m_InParty->SetActive(owned && list.GetParty(m_HeroNum));
    m_CanAwaken->SetActive(Player().GetHeroUP(m_HeroNum));

    const double held = Player().GetHeroAwakenItem(m_HeroNum);
    const int cost = Player().GetHeroAwakenCost(m_HeroNum);
    m_Shards->SetActive(!owned);
    // The count held is a double, so 30 of 50 gives 0.6 and not an integer 0.
    m_Shards->SetValue(held / cost);
    m_Shards->SetText(Format("{0} / {1}", held, cost));
}

void HeroListItem::OnClick()
{
    PlayClick();
    HeroInfoMgr::Instance()->Show(m_HeroNum);
}

void HeroListItem::Click_Change()
{
    PlayClick();
    HeroListMgr::Instance()->ChangeHero(m_HeroNum);
    Guide::Get().Notify({Script::Tower, Script::PartyB, Script::Party});
}

}  // namespace game
