#pragma once

#include "engine/runtime/SceneManager.h"
#include "game/core/SingleTon.h"

namespace game {

// Lets its node, and all below it, survive every later scene load.
class DontDestroyObject final : public Component {
public:
    void Awake() override { GetNode().SetParent(Scenes().Survivors()); }
};

}  // namespace game
