#pragma once

#include <span>
#include <vector>

// The rules of the expeditions, apart from their popups.
namespace game {

enum class ExpeditionState { Idle, Running, Finished };

ExpeditionState GetExpeditionState(int area);
double GetExpeditionSecondsLeft(int area);
bool IsExpeditionLocked(int area);

// The owned heroes that the area takes and that no area holds, the strongest first.
std::vector<int> GetExpeditionCandidates(int area);

// The chance, in percent, that these heroes bring home a bonus.
int CalBonusPercent(std::span<const int> heroes);
// The diamonds that it costs to skip so many seconds.
int CalFinishDiamond(double secondsLeft);
// The reward tier for a roll from 0 to 99. The middle one gets what the other two leave.
int RollToTier(int roll, double commonPerMille, double rarePerMille);

}  // namespace game
