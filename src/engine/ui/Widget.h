#pragma once

#include "engine/base/Color.h"
#include "engine/runtime/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Transform2D.h"

namespace engine::ui {

class AttributeList;
class Painter;

// What a widget can report. Hold repeats while the finger rests on it.
enum class Trigger { Click, Press, Release, Hold, Drag, Change, Submit };

// A rectangle of the interface, and the base of all that is shown in one. By itself it is a group: it
// draws nothing, and moves, fades and hides its children. A node has at most one widget.
class Widget : public Component {
public:
    // Flourishes are for the eye only: they run in real time, and move neither the widget's position
    // nor the place where it is touched.
    enum class Entrance { None, Spring, Fade, Rise };
    enum class Flourish { None, Spin, Pulse, Bob, Blink };

    struct Pose {
        Vec2 offset{0};
        float degrees = 0;
        float scale = 1;
        float alpha = 1;
    };

    void SetActive(bool active) { GetNode().SetActive(active); }
    bool IsActive() const { return GetNode().IsActive(); }

    // Of the pivot, in the parent's space.
    Vec2 GetPosition() const { return GetNode().LocalPosition(); }
    void SetPosition(Vec2 position) { GetNode().SetLocalPosition({position, 0}); }
    // Of the pivot, from the centre of the screen.
    Vec2 GetCanvasPosition() const { return GetCanvasTransform().origin; }
    void SetCanvasPosition(Vec2 position);
    void SetScale(float scale) { GetNode().SetLocalScale(Vec3(scale)); }

    virtual Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }
    // The share of the width and height, from the bottom left, at which the position lies.
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }
    Rect GetRect() const;

    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    // Among siblings, and among screens, a greater depth is drawn in front; then the later one is.
    int GetDepth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    // From now on it is drawn and touched as the last child of `host`, outside any clip, while it keeps its
    // place on the screen and in its layout.
    void LiftTo(Widget& host);
    void PutBack();

    void On(Trigger trigger, Callback call);
    // While a Drag is reported: how far the finger has moved since the last one.
    Vec2 GetDragDelta() const { return m_DragDelta; }

    // The names from its screen down, without the nameless groups between.
    std::string GetPath() const;
    Widget* GetParent() const;
    // Those that are active.
    std::vector<Widget*> GetChildren() const;
    Transform2D GetLocalTransform() const;
    Transform2D GetCanvasTransform() const;

    // For layouts, the canvas and new kinds of widget

    virtual void Configure(const AttributeList& attributes);
    virtual void OnChildrenBuilt() {}
    // Called before it is drawn or searched for a touch.
    virtual void Arrange() {}
    // The area that its children's edges are measured from, and its size where the layout gives none.
    virtual Rect GetChildArea() const { return GetRect(); }
    virtual Vec2 GetNaturalSize(Vec2 parentSize) const { return parentSize; }
    // Has it and all below it follow the edges of a window that reaches `growth` further on each side than before.
    void FollowEdges(Vec2 growth);

    virtual void Paint(Painter& /*painter*/) {}
    virtual Pose GetPose() const;
    virtual bool ClipsChildren() const { return false; }
    bool IsLifted() const { return m_Host && m_Host->IsRunning(); }
    const std::vector<Handle<Widget>>& GetGuests() const { return m_Guests; }

    virtual bool TakesTouches() const { return m_Blocks || !m_Listeners.empty(); }
    virtual bool IsControl() const { return Listens(Trigger::Click) || Listens(Trigger::Press) || WantsDrags(); }
    virtual bool WantsDrags() const { return Listens(Trigger::Drag); }
    virtual Rect GetTouchRect() const { return GetRect(); }
    // `point` is where the finger is, in the widget's own space.
    virtual void Touch(Trigger trigger, Vec2 point);
    void SetDragDelta(Vec2 delta) { m_DragDelta = delta; }

    void OnEnable() override;

protected:
    bool Listens(Trigger trigger) const;
    void Report(Trigger trigger);
    double GetShownAt() const { return m_ShownAt; }

private:
    Vec2 m_Size{0};
    Vec2 m_Pivot{0.5f};
    Vec2 m_Anchor{0};   // -1, 0 or 1: the edge of the window that it keeps its distance from
    Vec2 m_Stretch{0};  // 1 where it grows with the window
    Vec2 m_DragDelta{0};
    float m_Alpha = 1;
    int m_Depth = 0;
    bool m_Blocks = false;
    Entrance m_Entrance = Entrance::None;
    Flourish m_Flourish = Flourish::None;
    double m_ShownAt = 0;
    Handle<Widget> m_Host;
    std::vector<Handle<Widget>> m_Guests;
    std::vector<std::pair<Trigger, Callback>> m_Listeners;
};

}  // namespace engine::ui
