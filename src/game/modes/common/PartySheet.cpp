#include "game/modes/common/PartySheet.h"

#include "engine/ui/Widgets.h"
#include "game/core/text/Numbers.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

PartySheet::PartySheet(const ui::Layout& layout, PartyKind kind)
    : m_Kind(kind), m_Cards(HeroCard::AllIn(layout, "Slot#/Hero")), m_Totals(layout.GetAll<ui::Label>("Total#/Value"))
{}

void PartySheet::Draw() const
{
    const PlayerMgr& player = Player();
    const int lv = player.GetLv();
    double attack = 0, defense = 0, hp = 0;
    for (int slot = 0; slot < PartySize; ++slot) {
        const int hero = player.GetHeroSlot(slot, m_Kind);
        HeroCard& card = *m_Cards.at(slot);
        card.SetActive(hero >= 0);
        if (hero < 0)
            continue;
        card.Set({.hero = hero, .grade = player.GetHeroGrade(hero), .awaken = player.GetHeroAwaken(hero), .lv = lv});
        attack += Tables().GetTotalATK(hero, lv);
        defense += Tables().GetTotalDEF(hero, lv);
        hp += Tables().GetTotalHP(hero, lv);
    }
    for (int place = 0; const double total : {attack, defense, hp})
        m_Totals.at(place++)->SetText(GetDoubleString(total));
}

}  // namespace game
