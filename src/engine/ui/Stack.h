#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

class Canvas;
class ScrollView;

// A visible widget, and where it has come to lie on the canvas.
struct Placed {
    Widget* widget = nullptr;
    Transform2D transform;
    float alpha = 1;
    Rect clip;
    ScrollView* scroll = nullptr;  // the innermost that it is, or lies in

    Rect Visible(const Rect& local) const { return transform.Bounds(local).Intersect(clip); }
};

// The visible widgets of one moment, back to front. Drawing, touching and inspecting all start from it,
// so they agree on what lies on top. It is good until a widget is destroyed.
class Stack {
public:
    enum class Poses { Ignored, Applied };

    explicit Stack(const Canvas& canvas, Poses poses = Poses::Ignored);

    const std::vector<Placed>& All() const { return m_Placed; }
    // The widget that a finger at that point reaches, or null.
    const Placed* Hit(Vec2 point) const;

private:
    struct Target {
        size_t placed;
        Rect rect;
    };

    void AddAll(std::vector<Widget*> widgets, const Placed& parent);
    void Add(Widget& widget, const Placed& parent);

    Rect m_Screen;
    Poses m_Poses;
    std::vector<Placed> m_Placed;
    std::vector<Target> m_Targets;
};

}  // namespace engine::ui
