/*
 * Keeps the popup's label and list in step with the channel in the player state. A tap on a row
 * comes back through SetChannel; Click_OK asks a question first, and only its confirmation posts
 * the channel and enters the game.
 */
#include "game/server/ChannelMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/ConfigMgr.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/server/ChannelItem.h"
#include "game/server/NetworkMgr.h"
#include "game/server/TitleUIMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/title.h"

namespace game {

void ChannelMgr::Bind(ui::Layout& /*layout*/)
{
    m_List = AddList<ChannelItem>("List");
    AddHandler("Click_OK", &ChannelMgr::Click_OK);
}

void ChannelMgr::Show()
{
    Open();
    // A channel is chosen from the start, so Click_OK has one to name even if no row is tapped.
    SetChannel(ChannelItem::FirstChannel);
}

void ChannelMgr::SetChannel(int channel)
{
    // The player state is set first, because the rows take their chosen mark from it.
    Player().SetChannel(channel);
    GetLayout().Get<ui::Label>("Choice")->SetText(Tables().GetChannelName(channel));
    m_List->Fill(Config().GetChannel());
}

void ChannelMgr::Click_OK()
{
    AskToConfirm(Format(Text::ChannelQuestion, Tables().GetChannelName(Player().GetChannel())),
                 Guarded(&ChannelMgr::OK));
}

void ChannelMgr::OK()
{
    Close();
    PlayClick();
    Network().UpdateChannel();
    TitleUIMgr::EnterGame();
}

}  // namespace game
