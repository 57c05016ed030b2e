#pragma once

#include "engine/scene/Drawable.h"
#include "engine/scene/Trigger.h"
#include "game/core/SingleTon.h"

namespace game {

// Hides whatever comes into the trigger volume before the camera, so that nothing blocks the view.
class CameraTrigger final : public Component {
public:
    void Awake() override
    {
        Trigger& trigger = *GetNode().Get<Trigger>();
        trigger.stayed.connect([](const Node& inside) { SetVisibleRecursively(inside, false); });
        trigger.exited.connect([](const Node& outside) { SetVisibleRecursively(outside, true); });
    }
};

}  // namespace game
