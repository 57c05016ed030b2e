/*
 * Gates features by rebirth count: an Unlock's value is the count it needs, so Dungeon (2) opens
 * at two or more rebirths.
 */
#include "game/stage/hub/Unlocks.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "text/common.h"

namespace game {

bool IsUnlocked(Unlock feature)
{
    return Player().GetResurrection() >= static_cast<int>(feature);
}

bool RequireUnlocked(Unlock feature)
{
    if (IsUnlocked(feature))
        return true;
    ShowMessage(Format(Text::NeedsRebirths, static_cast<int>(feature)));
    return false;
}

}  // namespace game
