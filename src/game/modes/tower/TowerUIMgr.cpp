/*
 * Titles the battle screen with the floor and moves the track's cursor as waves come.
 */
#include "game/modes/tower/TowerUIMgr.h"

#include "game/core/text/Texts.h"
#include "game/modes/tower/TowerMgr.h"
#include "game/player/PlayerMgr.h"
#include "text/challenges.h"
#include "text/common.h"

#include <algorithm>

namespace game {

void TowerUIMgr::Bind(ui::Layout& layout)
{
    BindFrame(layout, GetText(Text::Tower), Format("{0}\n{1}", Text::TowerFloor, Player().GetFloor() + 1));
    BindTrack(layout);
}

void TowerUIMgr::Update()
{
    TimedDisplay::Update();
    // With three waves come the cursor is at index 2; before the first it stays at 0.
    SetCursor(std::max(TowerMgr::Instance()->GetWaveNum() - 1, 0));
}

void TowerUIMgr::Click_Exit()
{
    TowerMgr::Instance()->GiveUp();
}

}  // namespace game
