/*
 * Draws one hero's card, kind icons and new mark into a cell of the hero book, and opens that
 * hero's details on a tap.
 */
#include "game/heroes/book/BookFace.h"

#include "game/heroes/HeroDisplay.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

void BookFace::Bind(ui::Layout& cell)
{
    const HeroCard::Look look = LookOf(m_Hero);
    HeroCard::In(cell).Set({.hero = m_Hero, .grade = look.grade, .grey = look.grey});
    ShowKindIcons(cell, m_Hero);
    cell.Get("New")->SetActive(Player().CheckHeroNew(m_Hero));
    AddHandler("Click_Face", [this](int) { HeroInfoMgr::Instance()->Show(m_Hero); });
}

}  // namespace game
