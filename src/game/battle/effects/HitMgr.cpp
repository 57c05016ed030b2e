/*
 * Launches projectiles from a pool, loading a copy when none of that kind is free.
 */
#include "game/battle/effects/HitMgr.h"

#include "game/core/ResourceMgr.h"

namespace game {

void HitMgr::CreateHit(const Node& shooter, std::string_view side, int kind)
{
    if (kind < 0)
        return;
    Hit* hit = m_Hits.Take(kind, [&] {
        Node* copy = ResourceMgr::GetPrefab("Hit", kind, GetNode());
        return copy ? &copy->Add<Hit>() : nullptr;
    });
    // Null when no prefab came; the pool keeps nothing then, so the next call tries again.
    if (hit)
        hit->Set(shooter, side);
}

}  // namespace game
