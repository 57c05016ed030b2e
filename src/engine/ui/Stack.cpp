/*
 * Flattens the running screens into one back-to-front list, handing transform, alpha, clip and
 * scroll view down from parent to child. A widget is appended before its children, and its guests
 * after them, so a later entry lies in front. Touch targets are gathered on the same walk, and Hit
 * searches them from the end.
 */
#include "engine/ui/Stack.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {

Stack::Stack(const Canvas& canvas, Poses poses) : m_Screen(canvas.GetScreen()), m_Poses(poses)
{
    std::vector<Widget*> screens;
    for (const Handle<Widget>& screen : canvas.GetScreens()) {
        if (screen && screen->IsRunning() && !screen->GetParent())
            screens.push_back(screen.Get());
    }
    AddAll(std::move(screens), {.clip = m_Screen});
}

// The pointer leads into m_Placed, so it is good only while this Stack lives.
const Placed* Stack::Hit(Vec2 point) const
{
    const auto reached = [&](const Target& target) { return target.rect.Contains(point); };
    const auto front = std::find_if(m_Targets.rbegin(), m_Targets.rend(), reached);
    return front == m_Targets.rend() ? nullptr : &m_Placed[front->placed];
}

void Stack::AddAll(std::vector<Widget*> widgets, const Placed& parent)
{
    if (!std::ranges::is_sorted(widgets, {}, &Widget::GetDepth))
        std::ranges::stable_sort(widgets, {}, &Widget::GetDepth);
    for (Widget* widget : widgets) {
        // The host adds a lifted widget as its guest; without this test it would be listed twice.
        if (!widget->IsLifted())
            Add(*widget, parent);
    }
}

void Stack::Add(Widget& widget, const Placed& parent)
{
    Placed placed{&widget, parent.transform * widget.GetLocalTransform(), parent.alpha * widget.GetAlpha(), parent.clip,
                  widget.ClipsChildren() ? dynamic_cast<ScrollView*>(&widget) : parent.scroll};
    if (m_Poses == Poses::Applied) {
        const Widget::Pose pose = widget.GetPose();
        placed.transform = placed.transform * Transform2D::Make(pose.offset, pose.degrees, pose.scale);
        placed.alpha *= pose.alpha;
    }
    // Alpha multiplies downwards, so nothing below could show either, and the guests go too.
    if (placed.alpha <= 0)
        return;

    // Must come before the children are added, since arranging may move them.
    widget.Arrange();
    if (widget.TakesTouches() && !placed.Visible(widget.GetTouchRect()).IsEmpty())
        m_Targets.push_back({m_Placed.size(), placed.Visible(widget.GetTouchRect())});
    m_Placed.push_back(placed);

    // The widget's own entry is already stored with the parent's clip; only its children get the
    // narrower one.
    if (widget.ClipsChildren())
        placed.clip = placed.Visible(widget.GetRect());
    AddAll(widget.GetChildren(), placed);

    for (const Handle<Widget>& guest : widget.GetGuests()) {
        if (!guest || !guest->IsActive())
            continue;
        const Widget* home = guest->GetParent();
        Add(*guest, {.transform = home ? home->GetCanvasTransform() : Transform2D{}, .clip = m_Screen});
    }
}

}  // namespace engine::ui
