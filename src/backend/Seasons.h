#pragma once

#include "backend/Leaderboard.h"

// A season's end needs no job that visits every account: standings are kept by season, and an account's
// result is worked out when the game next asks.
namespace backend {

// Puts the caller's result in the last finished season that they played into the reply.
void ReportSeasonResult(Call& call, Board board);

// The game has mailed the reward for that result.
void ClaimSeasonResult(Call& call, Board board);

}  // namespace backend
