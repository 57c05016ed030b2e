#include "game/server/InstallServer.h"

#include "game/core/InstallCore.h"
#include "game/server/ChannelMgr.h"
#include "game/server/LoginMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/TermMgr.h"
#include "game/server/TitleUIMgr.h"

namespace game {

void InstallServer(Node& parent)
{
    AddManager<NetworkMgr>(parent, "Network");
    AddPopup<TermMgr>(parent, "title/Terms");
}

void BuildTitleScene(Node& root)
{
    AddManager<TitleUIMgr>(root, "Title");
    AddPopup<LoginMgr>(root, "title/Login", BackKey::Ignored);
    AddPopup<ChannelMgr>(root, "title/Channel", BackKey::Ignored);
}

}  // namespace game
