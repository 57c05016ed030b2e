/*
 * Loads the layout of a battle screen and formats the battle's remaining time.
 */
#include "game/battle/BattleDisplay.h"

#include "engine/base/Saturate.h"
#include "game/battle/BattleMgr.h"
#include "game/core/text/Texts.h"

namespace game {

void BattleDisplay::Start()
{
    ui::Layout& layout = ui::Layout::Load(m_LayoutName, GetNode());
    // Bind comes before Connect because it adds the handlers that the layout names.
    Bind(layout);
    layout.Connect(*this);
}

std::string GetRemainTimeText()
{
    constexpr int SecondsPerMinute = 60;
    const int seconds = SaturateToInt(Battle().GetRemainTime());
    // The seconds are padded to two digits: 65 gives "1:05".
    return Format("{0}:{1:00}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

}  // namespace game
