#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The controller of the first scene: it wakes the outside services, and moves on to the title when the
// social one is ready.
class ReadyUIMgr final : public SingleTon<ReadyUIMgr> {
public:
    void Start() override;

private:
    void FacebookComplete();
};

}  // namespace game
