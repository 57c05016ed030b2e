/*
 * Draws the party into cards and totals found once, at construction. Draw reads the slots and the
 * account's level anew at each call, so it must be called again after either changes.
 */
#include "game/modes/common/PartySheet.h"

#include "engine/ui/Widgets.h"
#include "game/heroes/HeroDisplay.h"
#include "game/player/PlayerMgr.h"

namespace game {

PartySheet::PartySheet(const ui::Layout& layout, PartyKind kind)
    : m_Kind(kind), m_Cards(HeroCard::AllIn(layout, "Slot#/Hero")), m_Totals(layout.GetAll<ui::Label>("Total#/Value"))
{}

void PartySheet::Draw() const
{
    const int lv = Player().GetLv();
    for (int slot = 0; slot < PartySize; ++slot) {
        HeroCard::Look look = LookOf(Player().GetHeroSlot(slot, m_Kind));
        look.lv = lv;
        look.levelForm = "Lv. {0}";
        // An empty slot has a negative hero and its card is hidden. A layout with fewer cards than
        // PartySize makes at() throw.
        m_Cards.at(slot)->SetActive(look.hero >= 0);
        m_Cards.at(slot)->Set(look);
    }
    ShowTotals(m_Totals, m_Kind, lv);
}

}  // namespace game
