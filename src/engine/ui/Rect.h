#pragma once

#include "engine/base/Math.h"

namespace engine::ui {

// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    // The point at a share of the width and of the height, and the reverse.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 ShareOf(Vec2 point) const { return (point - min) / Size(); }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Shrunk(float margin) const { return {min + margin, max - margin}; }

    bool operator==(const Rect&) const = default;
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

}  // namespace engine::ui
