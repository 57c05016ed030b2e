/*
 * Writes a ranking row into the labels and hero cards of one bound line. Bind has to run first,
 * since Set and Clear work through the handles it stores.
 */
#include "game/meta/ranking/RankingLine.h"

#include "engine/ui/Widgets.h"
#include "game/core/text/Texts.h"

namespace game {

void RankingLine::Bind(ui::Layout& line)
{
    m_Line = line;
    m_Heroes = HeroCard::AllIn(line);
}

void RankingLine::Set(const RankingRow& row, const std::string& place)
{
    m_Line->Get("Entry")->SetActive(true);
    m_Line->Get<ui::Label>("Rank")->SetText(place);
    m_Line->Get<ui::Label>("Score")->SetText(row.score);
    m_Line->Get<ui::Label>("Name")->SetText(row.name);
    m_Line->Get<ui::Label>("AccountLevel")->SetText(LevelText(row.lv));
    for (int slot = 0; slot < PartySize; ++slot)
        m_Heroes[slot]->Set({.hero = row.heroes[slot]});
}

void RankingLine::Clear()
{
    // Only hides the entry; the old texts stay until Set overwrites them.
    m_Line->Get("Entry")->SetActive(false);
}

}  // namespace game
