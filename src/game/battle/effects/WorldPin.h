#pragma once

#include "engine/ui/Widget.h"
#include "game/core/SingleTon.h"

namespace game {

// Shows the widgets below it over a point of the battlefield. The place on the screen is worked out only
// when it is drawn, so it never lags behind the camera. It is hidden during a close-up.
class WorldPin final : public ui::Widget {
public:
    enum class Depth { Bar = 2, Number = 4 };

    explicit WorldPin(Depth depth) { SetDepth(static_cast<int>(depth)); }

    void Awake() override;
    void SetPoint(Vec3 point) { m_Point = point; }
    Pose GetPose() const override;

private:
    Vec3 m_Point{0};
};

}  // namespace game
