/*
 * Registers a builder for the first scene and has that scene loaded. The builder puts the
 * long-lived managers and popups under one node that carries DontDestroyObject, and the first
 * scene's own controller outside it.
 */
#include "game/app/Game.h"

#include "game/app/ReadyUIMgr.h"
#include "game/core/DontDestroyObject.h"
#include "game/core/InstallCore.h"
#include "game/core/SceneName.h"
#include "game/heroes/InstallHeroes.h"
#include "game/meta/InstallMeta.h"
#include "game/modes/InstallModes.h"
#include "game/player/InstallPlayer.h"
#include "game/server/InstallServer.h"
#include "game/stage/InstallHub.h"
#include "game/stage/boss/BossMgr.h"
#include "game/stage/march/StageMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/ToolTipMgr.h"
#include "game/tutorial/InstallTutorial.h"

namespace game {

namespace {

// The managers and popups that live for the whole run, floor by floor.
void InstallFloors(Node& root)
{
    InstallCoreManagers(root);
    InstallCorePopups(root);
    AddManager<CSVMgr>(root, "Tables");
    AddPopup<ToolTipMgr>(root, "core/ToolTip");
    InstallPlayer(root);
    InstallServer(root);
    InstallMeta(root);
    InstallHeroes(root);
    InstallModes(root);
    InstallHub(root);
    RegisterStageScene();
    RegisterBossScene();
    InstallTutorial(root);
}

void BuildFirstScene(Node& scene)
{
    Node& survivors = scene.AddChild("Game");
    survivors.Add<DontDestroyObject>();
    InstallFloors(survivors);
    // This goes on the scene itself, not under the node with DontDestroyObject, and only after the
    // floors are installed.
    scene.Add<ReadyUIMgr>();
}

}  // namespace

void StartGame()
{
    // The builder is registered before the load that asks for the scene by the same name.
    Scenes().Register(SceneName::First, BuildFirstScene);
    Scenes().LoadAsync(SceneName::First);
}

}  // namespace game
