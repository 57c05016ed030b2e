/*
 * Derives a widget's place, parent, children and path from the node tree, and keeps the rest, such
 * as size, alpha and listeners, in the widget. Entrances and flourishes are worked out from the
 * clock at each GetPose and never written back, so they do not add up or disturb the layout.
 * Lifting links host and guest by handles both ways. A touch goes through Report to the listeners
 * of its trigger.
 */
#include "engine/ui/Widget.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Easing.h"
#include "engine/ui/layout/Element.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr double EntranceSeconds = 0.22;
constexpr double FadeSeconds = 0.1;
constexpr float SpringStartScale = 0.75f;
constexpr float RiseHeight = 60;
constexpr double SpinDegreesPerSecond = -24;
constexpr double WaveSeconds = 1.1;
constexpr float PulseGrowth = 0.07f;
constexpr float BobHeight = 6;
constexpr float BlinkDepth = 0.3f;

void Enter(Widget::Pose& pose, Widget::Entrance entrance, double shownAt)
{
    using enum Widget::Entrance;
    if (entrance == None)
        return;
    const float share = ShareSince(shownAt, EntranceSeconds);
    // Spring and Rise are opaque after 0.1 s, while their movement goes on to 0.22 s.
    pose.alpha = entrance == Fade ? EaseOut(share) : ShareSince(shownAt, FadeSeconds);
    if (entrance == Spring)
        pose.scale = std::lerp(SpringStartScale, 1.f, EaseBack(share));
    // Comes up from below: at an eased share of 0.5 it is 30 under its place.
    if (entrance == Rise)
        pose.offset.y = RiseHeight * (EaseOut(share) - 1);
}

void Embellish(Widget::Pose& pose, Widget::Flourish flourish)
{
    using enum Widget::Flourish;
    const double now = Time().RealNow();
    const auto wave = [&] { return static_cast<float>(std::sin(glm::two_pi<double>() * now / WaveSeconds)); };
    switch (flourish) {
    case None: break;
    // Wrapped while still a double, so the angle stays fine however long the clock has run.
    case Spin: pose.degrees = std::fmod(now * SpinDegreesPerSecond, 360); break;
    case Pulse: pose.scale *= 1 + PulseGrowth * wave(); break;
    case Bob: pose.offset.y += BobHeight * wave(); break;
    // The wave runs from -1 to 1, so alpha swings between 1 and 0.4 of what it was.
    case Blink: pose.alpha *= 1 - BlinkDepth * (1 + wave()); break;
    }
}

}  // namespace

void Widget::SetCanvasPosition(Vec2 position)
{
    const Widget* parent = GetParent();
    SetPosition(parent ? parent->GetCanvasTransform().Unapply(position) : position);
}

Rect Widget::GetRect() const
{
    const Vec2 size = GetSize();
    // The pivot is the origin: a size of 100 by 40 with pivot (0.5, 0) reaches from (-50, 0) to
    // (50, 40).
    return {-m_Pivot * size, (1.f - m_Pivot) * size};
}

void Widget::LiftTo(Widget& host)
{
    // Leaves any earlier host, so a widget is the guest of one at most; lifted again, it goes to
    // the end of the list, in front.
    PutBack();
    m_Host = host;
    host.m_Guests.emplace_back(this);
}

void Widget::PutBack()
{
    if (m_Host)
        std::erase_if(m_Host->m_Guests, [&](const Handle<Widget>& guest) { return !guest || guest == this; });
    m_Host = nullptr;
}

void Widget::On(Trigger trigger, Callback call)
{
    m_Listeners.emplace_back(trigger, std::move(call));
}

std::string Widget::GetPath() const
{
    const Widget* parent = GetParent();
    const std::string above = parent ? parent->GetPath() : "";
    const std::string& name = GetNode().Name();
    // A slash goes only between two names: "Shop", a nameless group and "Buy" give "Shop/Buy".
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

Widget* Widget::GetParent() const
{
    const Node* parent = GetNode().Parent();
    // Looks one node up and no further, so a widget under a node without one counts as a root.
    return parent ? parent->Get<Widget>() : nullptr;
}

std::vector<Widget*> Widget::GetChildren() const
{
    std::vector<Widget*> children;
    for (const auto& node : GetNode().Children()) {
        if (Widget* child = node->IsActive() ? node->Get<Widget>() : nullptr)
            children.push_back(child);
    }
    return children;
}

Transform2D Widget::GetLocalTransform() const
{
    const Node& node = GetNode();
    return Transform2D::Flatten(Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale()));
}

Transform2D Widget::GetCanvasTransform() const
{
    const Widget* parent = GetParent();
    return parent ? parent->GetCanvasTransform() * GetLocalTransform() : GetLocalTransform();
}

void Widget::Configure(const AttributeList& attributes)
{
    m_Anchor = attributes.Side("anchor");
    m_Stretch = attributes.Axes("stretch");
    m_Alpha = attributes.Number("alpha", 1);
    m_Depth = attributes.Number("depth");
    m_Blocks = attributes.Flag("block");
    m_Entrance = attributes.Choice<Entrance>("appear", {"none", "spring", "fade", "rise"});
    m_Flourish = attributes.Choice<Flourish>("motion", {"none", "spin", "pulse", "bob", "blink"});
    SetScale(attributes.Number("scale", 1));
    if (attributes.Has("angle"))
        GetNode().SetLocalRotation(FromEuler({0, 0, attributes.Number("angle")}));
}

void Widget::FollowEdges(Vec2 growth)
{
    SetPosition(GetPosition() + m_Anchor * growth);
    // The window gains the growth on both sides: with 20, an anchor of 1 moves the widget by 20
    // and a stretch of 1 widens it by 40.
    m_Size += 2.f * m_Stretch * growth;
    // Unlike GetChildren this takes in inactive nodes, so a hidden widget fits the window when it
    // is shown.
    for (const auto& node : GetNode().Children()) {
        if (auto* child = node->Get<Widget>())
            child->FollowEdges(growth);
    }
}

Widget::Pose Widget::GetPose() const
{
    Pose pose;
    // Must come first, since it assigns alpha and offset, which the flourish then multiplies or
    // adds to.
    Enter(pose, m_Entrance, m_ShownAt);
    Embellish(pose, m_Flourish);
    return pose;
}

void Widget::Touch(Trigger trigger, Vec2 /*point*/)
{
    Report(trigger);
}

void Widget::OnEnable()
{
    // Each time it is enabled, the entrance plays from its start.
    m_ShownAt = Time().RealNow();
}

bool Widget::Listens(Trigger trigger) const
{
    return std::ranges::any_of(m_Listeners, [&](const auto& listener) { return listener.first == trigger; });
}

void Widget::Report(Trigger trigger)
{
    const auto listeners = m_Listeners;  // a copy, since one may add another
    for (const auto& [awaited, call] : listeners) {
        // Asked before each call, since an earlier listener may have destroyed the widget.
        if (awaited == trigger && IsAlive())
            call();
    }
}

}  // namespace engine::ui
