/*
 * Draws one channel row and passes a tap on it to the channel popup; the chosen mark is read from
 * the player state, so the row keeps no choice of its own.
 */
#include "game/server/ChannelItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "game/player/PlayerMgr.h"
#include "game/server/ChannelMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void ChannelItem::SetScreen()
{
    constexpr int RecommendedIcon = 1;
    // Rows count from 0 and channels from 1, so the first row shows channel 1.
    const int channel = GetChannel();
    m_Row->Get<ui::Label>("Name")->SetText(Tables().GetChannelName(channel));
    m_Row->Get("Chosen")->SetActive(channel == Player().GetChannel());
    m_Row->Get("Recommended")->SetActive(Tables().GetChannelIcon(channel) == RecommendedIcon);
}

void ChannelItem::OnClick()
{
    PlayClick();
    ChannelMgr::Instance()->SetChannel(GetChannel());
}

}  // namespace game
