/*
 * Creates the long-lived server objects at once, but only registers a builder for the title's own
 * objects, which the scene manager runs for that scene.
 */
#include "game/server/InstallServer.h"

#include "engine/runtime/SceneManager.h"
#include "game/core/InstallCore.h"
#include "game/core/SceneName.h"
#include "game/server/ChannelMgr.h"
#include "game/server/LoginMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/TermMgr.h"
#include "game/server/TitleUIMgr.h"

namespace game {

namespace {

void BuildTitleScene(Node& root)
{
    AddManager<TitleUIMgr>(root, "Title");
    // Closing the login popup moves on to the tables, so a back key that closed it would skip the
    // choice of an account.
    AddPopup<LoginMgr>(root, "title/Login", BackKey::Ignored);
    AddPopup<ChannelMgr>(root, "title/Channel", BackKey::Ignored);
}

}  // namespace

void InstallServer(Node& parent)
{
    AddManager<NetworkMgr>(parent, "Network");
    AddPopup<TermMgr>(parent, "title/Terms");
    Scenes().Register(SceneName::Title, BuildTitleScene);
}

}  // namespace game
