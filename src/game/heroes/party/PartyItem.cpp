#include "game/heroes/party/PartyItem.h"

#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/heroes/HeroDisplay.h"
#include "game/heroes/party/HeroListMgr.h"

namespace game {

void PartyItem::Bind(ui::Layout& cell)
{
    m_Card = HeroCard::In(cell);
    m_SelectEffect = cell.Get("Selection");
    AddHandler("OnClick", &PartyItem::OnClick);
}

void PartyItem::SetScreen()
{
    const int hero = HeroListMgr::Instance()->GetSlotHero(m_Num);
    m_Card->SetActive(hero >= 0);
    // A party cell is the face in its grade's frame with the stars; the level stays on the list below.
    HeroCard::Look look = LookOf(hero);
    look.lv = -1;
    m_Card->Set(look);
}

void PartyItem::OnClick()
{
    PlayClick();
    HeroListMgr::Instance()->SetSelect(m_Num);
    HeroListMgr::Instance()->Reflesh();
    Guide::Get().Notify({Script::Tower, Script::PartyB, Script::Party});
}

}  // namespace game
