/*
 * Turns a battlefield point into a place on the canvas whenever the pose is asked for.
 */
#include "game/battle/effects/WorldPin.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/CameraMgr.h"

namespace game {

void WorldPin::Awake()
{
    ui::Canvas::Current().AddScreen(*this);
}

ui::Widget::Pose WorldPin::GetPose() const
{
    const ui::Canvas& canvas = ui::Canvas::Current();
    const auto seen = BattleCamera().GetMainCamera().WorldToViewport(m_Point, canvas.GetAspect());
    // Hiding goes through alpha, not the node, so the pin reappears by itself once the point is
    // seen again.
    if (!seen || BattleCamera().IsCloseUp())
        return {.alpha = 0};
    return {.offset = canvas.FromViewport(*seen)};
}

}  // namespace game
