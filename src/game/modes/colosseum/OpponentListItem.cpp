#include "game/modes/colosseum/OpponentListItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/modes/colosseum/OpponentMgr.h"
#include "game/server/NetworkMgr.h"
#include "text/colosseum.h"

#include <array>
#include <string>

namespace game {

namespace {

// The three offers are told apart by their captions, which name what each win is worth.
std::string PrizeText(int row)
{
    constexpr std::array Captions{Text::OpponentEasy, Text::OpponentNormal, Text::OpponentHard};
    return row >= 0 && row < static_cast<int>(Captions.size()) ? GetText(Captions[row]) : std::string{};
}

}  // namespace

void OpponentListItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_Slots = HeroCard::AllIn(row);
    AddHandler("Click_Challenge", &OpponentListItem::Click_Challenge);
}

void OpponentListItem::SetScreen()
{
    const Opponent* opponent = Opponents().Find(GetNum());
    m_Row->Get("Offer")->SetActive(opponent);
    if (!opponent)
        return;

    m_Row->Get<ui::Label>("Name")->SetText(Format("Lv {0}. {1}", opponent->lv + 1, opponent->name));
    m_Row->Get<ui::Label>("Standing")->SetText(Format(Text::OpponentStanding, opponent->score, opponent->rank));
    m_Row->Get<ui::Label>("Prize")->SetText(PrizeText(GetNum()));
    for (int slot = 0; const OpponentRecord::Hero& hero : opponent->heroes)
        m_Slots[slot++]->Set({.hero = hero.id, .grade = hero.grade, .awaken = hero.awaken});
}

void OpponentListItem::Click_Challenge()
{
    PlayClick();
    // Closing the panels empties the list, and takes this row's number with it.
    Opponents().Select(GetNum());
    Hub::Get().ClosePanels();
    Network().CheckColosseum();
}

}  // namespace game
