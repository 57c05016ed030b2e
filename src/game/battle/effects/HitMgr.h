#pragma once

#include "game/battle/effects/Hit.h"
#include "game/battle/effects/Pool.h"

namespace game {

// The pool of a battle's projectiles.
class HitMgr final : public SingleTon<HitMgr> {
public:
    // Launches one the way the shooter faces. A kind below 0 launches nothing.
    void CreateHit(const Node& shooter, std::string_view side, int kind);

private:
    Pool<Hit> m_Hits;
};

}  // namespace game
