#include "playtest/GameState.h"

#include "engine/runtime/SceneManager.h"
#include "engine/ui/Inspector.h"
#include "game/core/PopupMgr.h"
#include "game/core/SystemMgr.h"

#include <nlohmann/json.hpp>

namespace playtest {

using namespace game;

nlohmann::json DescribeState()
{
    ui::ListWidgets();  // labels look their texts up only when someone looks at them
    return {
        {"scene", Scenes().ActiveName()},
        {"timeScale", Time().Scale()},
        {"tutorial", ""},
        {"popups", PopupMgr::Instance()->GetPopupNames()},
        {"queued", 0},
        {"restarts", System().GetRestartCnt()},
        {"missing", Engine::Current().Missing()},
        {"quit", Engine::Current().HasQuit()},
        {"player", nullptr},
    };
}

}  // namespace playtest
