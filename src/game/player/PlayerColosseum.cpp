#include "game/core/OneButtonMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/player/SeasonReward.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/player.h"

namespace game {

float PlayerMgr::GetColosseumWinRate() const
{
    return m_Colosseum.battles <= 0 ? 0
                                    : static_cast<float>(m_Colosseum.wins) / static_cast<float>(m_Colosseum.battles);
}

void PlayerMgr::AddColosseumCnt()
{
    ++m_Colosseum.battles;
    Sync().UpdateColosseum();
}

void PlayerMgr::AddColosseumWin(int score)
{
    ++m_Colosseum.wins;
    m_Colosseum.score += score;
    Sync().UpdateColosseum();
    BeatBest(AchievementCategory::Weekly, AchievementType::BestColosseumScore, m_Colosseum.score);
}

void PlayerMgr::CancelColosseum()
{
    --m_Colosseum.battles;
    Sync().UpdateColosseum();
    const bool fullAgain = GetChargedItem(TicketId::Colosseum) + 1 >= Tables().GetChargedItemMax(TicketId::Colosseum);
    AddChargedItem(TicketId::Colosseum, 1, fullAgain ? SystemMgr::GetTimestamp() : GetChargedTime(TicketId::Colosseum));
}

void PlayerMgr::GetSaveRank()
{
    if (ClaimSeason(m_Colosseum.lastSeason, ColosseumSeasonReward(m_Colosseum.lastSeason), Text::RewardMailed))
        Sync().UpdatePlayerCRank();
}

void PlayerMgr::GetSaveBattleRank()
{
    if (ClaimSeason(m_Colosseum.lastBattleSeason, BattleSeasonReward(m_Colosseum.lastBattleSeason),
                    Text::RankingRewardMailed))
        Sync().UpdatePlayerBRank();
}

bool PlayerMgr::ClaimSeason(SeasonResult& result, int diamonds, TextId message)
{
    if (result.rank <= 0) {
        ShowMessage(Text::NothingToClaim);
        return false;
    }
    result.rank = 0;
    Sync().InsertMail(Text::RankingMailTitle, Text::RankingMailBody, RewardType::Item, ItemId::Diamond, diamonds);
    ShowMessage(message);
    return true;
}

}  // namespace game
