/*
 * Builds each line afresh from the player's data, the tables and the clock, and stores nothing.
 * Both waits start from the same calculation of the seconds left, but only the one for battle
 * tickets is shortened by a player skill.
 */
#include "game/modes/colosseum/Standing.h"

#include "engine/base/Saturate.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"
#include "game/tables/TicketId.h"
#include "text/colosseum.h"

#include <algorithm>

namespace game {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;

// A charge timed at 1000 that takes 600 seconds has 150 left at 1450. Once it is overdue the
// result is 0, never negative.
double SecondsToRecharge(int ticket)
{
    return std::max(0.0,
                    Player().GetChargedTime(ticket) + Tables().GetChargedItemTime(ticket) - SystemMgr::GetTimestamp());
}

}  // namespace

std::string DescribeColosseumScore()
{
    return Format(Text::ColosseumScore, Player().GetColosseumScore());
}

std::string DescribeColosseumRank()
{
    // A rank of 0 or less is written as a dash.
    const int rank = Player().GetColosseumRank();
    return Format(Text::ColosseumRank, rank > 0 ? std::to_string(rank) : "-");
}

std::string DescribeColosseumWins()
{
    // Rounded to two decimals: a rate of 0.66667 becomes 6666.7, then 6667, and is shown as 66.67.
    const double percent = RoundEven(Player().GetColosseumWinRate() * 100 * 100) / 100;
    return Format(Text::ColosseumWins, Player().GetColosseumWin(), percent);
}

std::string DescribeColosseumTickets()
{
    const int tickets = Player().GetChargedItem(TicketId::Colosseum);
    std::string count = Format(Text::ColosseumTickets, tickets);
    // A full stock has no next ticket to wait for, so the second line is left out.
    if (tickets >= Tables().GetChargedItemMax(TicketId::Colosseum))
        return count;

    const float reduction = Player().GetPlayerSkillBuff(AbilityType::ReduceColosseumWaitTimeRate);
    // The skill counts in thousandths: 250 leaves 0.75 of the wait, so 200 seconds become 150.
    // From 1000 up the wait is 0.
    const float share = std::max(0.0f, (PerMille - reduction) / PerMille);
    const int seconds = SaturateToInt(SecondsToRecharge(TicketId::Colosseum) * share);
    return count + '\n' +
           Format(Text::ColosseumNextTicket, seconds / SecondsPerMinute % MinutesPerHour, seconds % SecondsPerMinute);
}

std::string DescribeOpponentRefreshes()
{
    const int refreshes = Player().GetChargedItem(TicketId::OpponentRefresh);
    if (refreshes > 0)
        return Format(Text::OpponentRefresh, refreshes, Tables().GetChargedItemMax(TicketId::OpponentRefresh));
    // Reached only with no refresh left. A wait of 125 seconds is given as 2 minutes and 5
    // seconds.
    const int seconds = SaturateToInt(SecondsToRecharge(TicketId::OpponentRefresh));
    return Format(Text::OpponentRefreshWait, seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

}  // namespace game
