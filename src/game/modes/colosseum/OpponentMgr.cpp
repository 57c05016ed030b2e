/*
 * Turns the server's offers into opponents with their team buffs worked out, in order of arrival.
 * That order matters, since a row's position is how the list, the selection and the points refer
 * to an opponent.
 */
#include "game/modes/colosseum/OpponentMgr.h"

#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

void OpponentMgr::Add(const OpponentRecord& offer)
{
    HeroSlots party = EmptySlots;
    std::ranges::transform(offer.heroes, party.begin(), &OpponentRecord::Hero::id);
    Opponent opponent{offer, Tables().CalcPartyEffectBuffs(party)};

    const auto listed = std::ranges::find(m_Opponents, offer.account, &Opponent::account);
    if (listed == m_Opponents.end()) {
        m_Opponents.push_back(std::move(opponent));
        return;
    }
    // With artifacts A and B listed and C offered, the entry ends up with A, B, C.
    opponent.artifacts.insert(opponent.artifacts.begin(), listed->artifacts.begin(), listed->artifacts.end());
    *listed = std::move(opponent);
}

void OpponentMgr::Remove(int account)
{
    std::erase_if(m_Opponents, [account](const Opponent& opponent) { return opponent.account == account; });
}

void OpponentMgr::Clear()
{
    m_Opponents.clear();
    m_Selected = -1;
}

int OpponentMgr::GetWinPoint(int row)
{
    // Row 1 is worth 13 points; rows -1 and 3 are worth none.
    constexpr std::array Points{11, 13, 17};
    return row >= 0 && row < std::ssize(Points) ? Points[row] : 0;
}

}  // namespace game
