/*
 * Stores a party's slots together with the team colours and buffs derived from them, replacing all
 * three in one assignment so they cannot disagree. The level queries read only the Normal party.
 */
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

void PlayerMgr::SetParty(PartyKind kind, const HeroSlots& slots)
{
    m_Parties.at(static_cast<size_t>(kind)) = {
        .slots = slots,
        .teamColors = Tables().CheckPartyEffect(slots),
        .buffs = Tables().CalcPartyEffectBuffs(slots),
    };
}

int PlayerMgr::GetHeroSlot(int slot, PartyKind kind) const
{
    return slot < 0 ? -1 : GetParty(kind).slots.at(slot);
}

int PlayerMgr::GetHeroLvSum() const
{
    int sum = 0;
    for (const int hero : GetParty(PartyKind::Normal).slots)
        sum += GetHeroLv(hero);
    return sum;
}

int PlayerMgr::GetBestHeroLvInParty() const
{
    // Stays -1 when all slots are empty.
    int best = -1;
    for (const int hero : GetParty(PartyKind::Normal).slots) {
        if (hero >= 0)
            best = std::max(best, GetHeroLv(hero));
    }
    return best;
}

int PlayerMgr::GetVoiceRotation(int fighting)
{
    // The limit can shrink between calls: a stored 3 with 2 fighting restarts at 0.
    if (m_VoiceRotation >= fighting)
        m_VoiceRotation = 0;
    return m_VoiceRotation;
}

void PlayerMgr::SetVoiceRotation(int fighting)
{
    if (++m_VoiceRotation >= fighting)
        m_VoiceRotation = 0;
}

}  // namespace game
