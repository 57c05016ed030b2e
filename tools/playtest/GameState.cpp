/*
 * Reports the running game as JSON, for the state and expect commands. DescribeState takes each
 * value afresh from the game's managers, and RunningTutorial supplies the tutorial key.
 */
#include "playtest/GameState.h"

#include "engine/runtime/SceneManager.h"
#include "engine/ui/Inspector.h"
#include "game/core/Guide.h"
#include "game/core/PopupMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/PlayerJson.h"

#include <nlohmann/json.hpp>

namespace playtest {

using namespace game;

std::string_view RunningTutorial()
{
    // The position in ScriptKeys serves as the Script value, so both must keep the same order. If
    // several were playing, the first would be named.
    for (size_t script = 0; script < ScriptKeys.size(); ++script) {
        if (Guide::Get().IsPlaying(static_cast<Script>(script)))
            return ScriptKeys[script];
    }
    return "";
}

nlohmann::json DescribeState()
{
    ui::ListWidgets();  // labels look their texts up only when someone looks at them
    // The widgets are listed before this so that "missing" includes what their labels failed to
    // find. "player" is null until somebody is logged in.
    return {
        {"scene", Scenes().ActiveName()},
        {"timeScale", Time().Scale()},
        {"tutorial", RunningTutorial()},
        {"popups", PopupMgr::Instance()->GetPopupNames()},
        {"queued", Network().QueuedCount()},
        {"restarts", System().GetRestartCnt()},
        {"missing", Engine::Current().Missing()},
        {"quit", Engine::Current().HasQuit()},
        {"player", Player().GetCheckTime() ? nlohmann::json::parse(PlayerJson(Player())) : nlohmann::json()},
    };
}

}  // namespace playtest
