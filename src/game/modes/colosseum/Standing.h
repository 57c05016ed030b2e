#pragma once

#include <string>

// The lines that the lobby and the list of opponents write about the player's season and tickets.
namespace game {

std::string DescribeColosseumScore();
std::string DescribeColosseumRank();
std::string DescribeColosseumWins();
// While some are missing, with the wait for the next on a second line.
std::string DescribeColosseumTickets();
// The refreshes of the list that are left, or else the wait for more.
std::string DescribeOpponentRefreshes();

}  // namespace game
