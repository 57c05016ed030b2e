#pragma once

#include "game/core/Reward.h"

// What a donation to a temple asks for and what it earns, apart from how the scene shows it.
namespace game {

enum class DonationVerdict { Allowed, AtTop, LacksOfferings, LacksHeroes };

// What the donation that lifts a temple to its top grade earns.
Reward TempleHero(int temple);
// What all four at the top earn.
inline constexpr Reward TempleArtifact{RewardType::Artifact, 139, 1};

bool AreAllTemplesAtTop();
DonationVerdict JudgeDonation(int temple);
// Pays for the temple's next grade and grants at once whatever that earns. False when nothing was paid.
bool Donate(int temple);

}  // namespace game
