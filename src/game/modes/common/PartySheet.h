#pragma once

#include "game/player/PlayerTypes.h"
#include "game/tables/display/HeroCard.h"

namespace game {

// Fills a layout's <party-sheet>: the heroes of a party and their combined strength, at the account's level.
class PartySheet {
public:
    PartySheet() = default;
    PartySheet(const ui::Layout& layout, PartyKind kind);

    void Draw() const;

private:
    PartyKind m_Kind = PartyKind::Normal;
    std::vector<Handle<HeroCard>> m_Cards;
    std::vector<Handle<ui::Label>> m_Totals;
};

}  // namespace game
