/*
 * Shows the player's name and their level, written as one more than GetLv returns, so 0 reads as
 * 1, and lets the exit button call EventStageMgr's Next directly.
 */
#include "game/modes/event/EventUIMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/text/Texts.h"
#include "game/modes/event/EventStageMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

void EventUIMgr::Bind(ui::Layout& layout)
{
    layout.Get<ui::Label>("Level")->SetText(Format("LV\n{0}", Player().GetLv() + 1));
    layout.Get<ui::Label>("Player")->SetText(Player().GetName());
    AddHandler("Click_Exit", [](int) { EventStageMgr::Instance()->Next(); });
}

}  // namespace game
