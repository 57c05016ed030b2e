/*
 * A row stores no hero: it asks ExplorationListMgr for the candidate at its number, both to draw
 * and to assign. ShowTraveller stands apart from the class because the popup's party slots use it
 * too.
 */
#include "game/modes/expedition/ExplorationListItem.h"

#include "game/core/Sounds.h"
#include "game/modes/expedition/ExplorationListMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

void ExplorationListItem::Bind(ui::Layout& row)
{
    m_Card = HeroCard::In(row);
}

void ExplorationListItem::SetScreen()
{
    ShowTraveller(*m_Card, ExplorationListMgr::Instance()->GetHero(GetNum()));
}

void ExplorationListItem::OnClick()
{
    PlayClick();
    ExplorationListMgr::Instance()->AddHero(GetNum());
}

void ShowTraveller(HeroCard& card, int hero)
{
    card.Set({.hero = hero, .grade = Player().GetHeroGrade(hero), .awaken = Player().GetHeroAwaken(hero)});
}

}  // namespace game
