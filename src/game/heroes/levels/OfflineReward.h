#pragma once

namespace game {

// Pays for the time that the player was away, and says so: the fairy's gold and, after a first rebirth, stages
// up to the best one ever reached, with chests by mail. For the stage scene, which it may reload.
void PayOfflineReward(double seconds);

}  // namespace game
