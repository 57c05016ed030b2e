#pragma once

#include <string>

// How amounts and durations are shown to the player.
namespace game {

// An amount in the big-number notation: 999, 1.23A, 200A, 1B and on. It is cut, not rounded, to two decimals.
// With `round`, an amount below a thousand is rounded to a whole number.
std::string GetDoubleString(double input, bool round = false);

// The letters for so many groups of thousands: 1 is A, 26 is Z and 27 is AA.
std::string GetCode(int groups);

// A duration such as "1h 2m ", of at most `units` units. Units that are 0 are skipped; days are always written.
std::string GetDateTime(double seconds, int units);

}  // namespace game
