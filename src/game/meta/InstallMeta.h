#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The stores, the summoning, the mailbox, the goals, the rankings and the profile.
void InstallMeta(Node& parent);

}  // namespace game
