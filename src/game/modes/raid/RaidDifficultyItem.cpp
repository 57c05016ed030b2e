/*
 * Turns the row's number into two raid indexes, its own and that of the difficulty before it.
 * IsUnlocked and Choose work from these, so SetScreen has to run before them.
 */
#include "game/modes/raid/RaidDifficultyItem.h"

#include "game/core/SceneName.h"
#include "game/modes/raid/RaidDifficultyMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

RaidDifficultyItem::RaidDifficultyItem() : DifficultyItem(SceneName::Raid, Script::Raid) {}

void RaidDifficultyItem::SetScreen()
{
    const int type = RaidDifficultyMgr::Instance()->GetSelectedContent();
    m_PlayRaidIDX = Tables().GetRaidIDX(type, GetNum());
    // The first difficulty has none before it, and the -1 makes IsUnlocked let it through.
    m_PrevRaidIDX = GetNum() > 0 ? Tables().GetRaidIDX(type, GetNum() - 1) : -1;
    Describe(Tables().GetRaidDifficultyName(m_PlayRaidIDX), Tables().GetRaidDescription(m_PlayRaidIDX));
}

bool RaidDifficultyItem::IsUnlocked() const
{
    // A count above zero for the difficulty before this one opens it.
    return m_PrevRaidIDX < 0 || Player().GetResetItem(Tables().GetRaidResetItemIDX(m_PrevRaidIDX)) > 0;
}

bool RaidDifficultyItem::HasTicket() const
{
    return Player().GetChargedItem(TicketId::Raid) > 0;
}

void RaidDifficultyItem::Choose()
{
    Player().SetPlayRaidIDX(m_PlayRaidIDX);
}

}  // namespace game
