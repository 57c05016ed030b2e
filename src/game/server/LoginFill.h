#pragma once

#include "game/server/ReplyParsing.h"

namespace game {

class PlayerMgr;

// Fills a freshly emptied player state from the login reply and works out what follows from it.
// After a ReplyError the state is incomplete, and must not be played with.
void FillPlayer(PlayerMgr& player, const ReplyData& login);

void ApplySeason(PlayerMgr& player, const SeasonRecord& season);

}  // namespace game
