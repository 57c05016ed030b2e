/*
 * Computes where a box goes beside a target, trying the given sides in order.
 */
#include "game/tutorial/overlay/Placement.h"

namespace game {

using namespace engine;

Vec2 Outwards(Side side)
{
    if (side == Side::Above || side == Side::Below)
        return {0, side == Side::Above ? 1 : -1};
    return {side == Side::Right ? 1 : -1, 0};
}

Placement PlaceBeside(const ui::Rect& target, Vec2 size, float gap, const ui::Rect& screen,
                      std::initializer_list<Side> sides)
{
    Placement placement;
    for (const Side side : sides) {
        const Vec2 wanted = target.Centre() + Outwards(side) * ((target.Size() + size) / 2.f + gap);
        const Vec2 inside = glm::clamp(wanted, screen.min + size / 2.f, screen.max - size / 2.f);
        placement = {ui::Rect::Around(inside, size), side};
        // Only a push back against the side's own direction means that there is no room; sliding
        // along the target's edge is accepted.
        if (glm::dot(wanted - inside, Outwards(side)) <= 0)
            break;
    }
    return placement;
}

}  // namespace game
