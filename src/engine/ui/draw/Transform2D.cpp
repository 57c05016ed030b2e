/*
 * Builds and combines the axes and origin that carry a widget's space onto the canvas.
 */
#include "engine/ui/draw/Transform2D.h"

#include <cmath>

namespace engine::ui {

Transform2D Transform2D::Make(Vec2 position, float degrees, float scale)
{
    const Vec2 right = scale * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // The second axis is the first turned by a quarter: 90 degrees at scale 2 give (0, 2) and (-2,
    // 0).
    return {right, {-right.y, right.x}, position};
}

Transform2D Transform2D::operator*(const Transform2D& inner) const
{
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

Rect Transform2D::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

}  // namespace engine::ui
