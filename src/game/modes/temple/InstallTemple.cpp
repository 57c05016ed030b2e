/*
 * Registers a builder for the temple scene, which loads the prefab and then adds three popups and
 * the manager that starts the visit.
 */
#include "game/modes/temple/InstallTemple.h"

#include "engine/runtime/SceneManager.h"
#include "engine/scene/Prefab.h"
#include "game/core/InstallCore.h"
#include "game/core/SceneName.h"
#include "game/modes/temple/TempleEffect.h"
#include "game/modes/temple/TempleSelector.h"
#include "game/modes/temple/TempleText.h"
#include "game/modes/temple/TempleUIMgr.h"

namespace game {

void InstallTemple()
{
    Scenes().Register(SceneName::Temple, [](Node& scene) {
        InstantiateInto("Scenes/Temple", scene);
        // The popups come before TempleUIMgr, whose Start opens TempleEffect, which in turn speaks
        // through TempleText and hands over to TempleSelector.
        AddPopup<TempleSelector>(scene, "temple/TempleSelector", BackKey::Ignored);
        AddPopup<TempleEffect>(scene, "temple/TempleEffect", BackKey::Ignored);
        AddPopup<TempleText>(scene, "temple/TempleText", BackKey::Ignored);
        AddManager<TempleUIMgr>(scene, "TempleUI");
    });
}

}  // namespace game
