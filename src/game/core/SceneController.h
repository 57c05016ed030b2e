#pragma once

#include "game/core/WayUp.h"

namespace game {

// What a scene move asks of the battle that is running.
class SceneController : public WayUp<SceneController> {
public:
    virtual bool MayLeaveFor(std::string_view /*scene*/) const { return true; }

    // Credits the gold and experience tallied so far to the player.
    virtual void ApplyData() {}
};

}  // namespace game
