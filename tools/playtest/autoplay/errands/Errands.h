#pragma once

#include "playtest/autoplay/Errand.h"

#include <memory>

// Every errand that the player knows. Each is a small class in the source file of its name.
namespace playtest {

// The diamonds that the player keeps back from the store and the extra entries: enough for the bonus of the next two
// rebirths.
constexpr int SparedDiamonds = 100;

using ErrandMaker = std::unique_ptr<Errand>(Hands& hands, const Diary& diary);

ErrandMaker LevelUp, ChallengeBoss, SkipToBoss, BeReborn, BuyPlayerSkills;
ErrandMaker ArrangeParty, RaiseHeroes, WearArtifacts;
ErrandMaker ClaimGoals, ClaimMissions, FollowQuest, ReadMail, Shop;
ErrandMaker VisitTemple, SendExpeditions, EnterDungeon, EnterRaid, ClimbTower, EnterColosseum;

}  // namespace playtest
