/*
 * Turns hero and party numbers into what widgets show, reading the account through Player() and
 * the game data through Tables(). Nothing is kept between calls, so a screen must call again after
 * the account changes. ShowKind builds on ShowKindIcons, and the others stand alone.
 */
#include "game/heroes/HeroDisplay.h"

#include "engine/ui/Widgets.h"
#include "game/battle/UnitMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/text/Numbers.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

namespace game {

HeroCard::Look LookOf(int hero)
{
    // A negative number stands for no hero, as in the party slots below, and gives the default
    // look.
    if (hero < 0)
        return {};
    // The level is not set here, since only an owned hero has one in the account.
    if (!Player().HasHero(hero))
        return {.hero = hero, .grade = Tables().GetGrade(hero), .awaken = Tables().GetAwaken(hero), .grey = true};
    return {.hero = hero,
            .grade = Player().GetHeroGrade(hero),
            .awaken = Player().GetHeroAwaken(hero),
            .lv = Player().GetHeroLv(hero)};
}

void ShowKindIcons(const ui::Layout& layout, int hero)
{
    layout.Get<ui::Texture>("RaceIcon")->SetTexture(ResourceMgr::GetTexture("race", Tables().GetRace(hero)));
    layout.Get<ui::Texture>("ClassIcon")->SetTexture(ResourceMgr::GetTexture("class", Tables().GetType(hero)));
}

void ShowKind(const ui::Layout& layout, int hero)
{
    ShowKindIcons(layout, hero);
    // Adding the race to the first race's text works only while the texts follow one another in
    // the order of the race numbers. The same holds for the classes.
    layout.Get<ui::Label>("RaceName")->SetText(GetText(Text::RaceBeastkin + Tables().GetRace(hero)));
    layout.Get<ui::Label>("ClassName")->SetText(GetText(Text::ClassWarrior + Tables().GetType(hero)));
}

void ShowTotals(std::span<const Handle<ui::Label>> labels, PartyKind party, std::optional<int> lvOfAll)
{
    double attack = 0, defense = 0, hp = 0;
    for (const int hero : Player().GetParty(party).slots) {
        if (hero < 0)
            continue;
        const int lv = lvOfAll.value_or(Player().GetHeroLv(hero));
        attack += Tables().GetTotalATK(hero, lv);
        defense += Tables().GetTotalDEF(hero, lv);
        hp += Tables().GetTotalHP(hero, lv);
    }
    // The order of this list decides which label gets which total, so the caller must pass at
    // least three labels: attack, defence, health.
    for (size_t place = 0; const double total : {attack, defense, hp})
        labels[place++]->SetText(GetDoubleString(total));
}

void RefreshFighter(int hero)
{
    if (UnitMgr* units = UnitMgr::Instance())
        units->SetStatus(hero);
}

}  // namespace game
