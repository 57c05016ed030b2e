#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a widget's own space lies on the canvas: its two axes and its origin.
struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    // What a transform in space does to the x-y plane, seen from the front.
    static Transform2D Flatten(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    static Transform2D Make(Vec2 position, float degrees, float scale);

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Vec2 Unapply(Vec2 point) const { return glm::inverse(glm::mat2(x, y)) * (point - origin); }
    Transform2D operator*(const Transform2D& inner) const;
    float Scale() const { return glm::length(y); }
    // The smallest upright rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace engine::ui
