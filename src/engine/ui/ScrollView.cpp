/*
 * Moves one child along a single axis and draws a thumb for its position. The state is m_Scrolled,
 * a distance along Forward, and an optional spring target. Drags and the Glide routine move
 * through ScrollTo, which reports Change, while SetOffset and Shift place the child silently.
 * Glide reads the state anew each frame, so other methods can steer it while it runs.
 */
#include "engine/ui/ScrollView.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/Element.h"

#include <cmath>

namespace engine::ui {

namespace {

constexpr std::string_view Moving = "Glide";
constexpr float OverscrollGive = 0.35f;
constexpr float Friction = 3.5f;  // these two are rates of decay a second
constexpr float SpringPull = 13;
constexpr float FastestFling = 3000;
constexpr float RestingSpeed = 20;
constexpr float RestingDistance = 0.25f;
constexpr float UnitsPerNotch = 110;
constexpr float ThumbWidth = 4;
constexpr float ShortestThumb = 28;

}  // namespace

// Takes the offset as it is, even beyond the ends; KeepInBounds clamps before it calls this.
void ScrollView::SetOffset(Vec2 offset)
{
    StopRoutine(Moving);
    m_Target.reset();
    m_Scrolled = glm::dot(offset, Forward());
    Arrange();
}

void ScrollView::KeepInBounds()
{
    if (Clamp(m_Scrolled) != m_Scrolled)
        SetOffset(Clamp(m_Scrolled) * Forward());
}

void ScrollView::Shift(Vec2 distance)
{
    const float along = glm::dot(distance, Forward());
    m_Scrolled += along;
    if (m_Target)
        *m_Target += along;
    Arrange();
}

void ScrollView::SpringTo(Vec2 offset)
{
    m_Target = glm::dot(offset, Forward());
    // A running Glide picks up the new target by itself. A new one starts at speed 0 and goes
    // straight to the spring.
    if (!IsRoutineRunning(Moving))
        StartRoutine(Moving, Glide(0));
}

void ScrollView::SetOverhang(float before, float after)
{
    m_Before = before;
    m_After = after;
}

void ScrollView::Grab()
{
    // Setting the present offset changes no position, but stops the routine and drops the target.
    SetOffset(GetOffset());
}

void ScrollView::Drag(Vec2 distance)
{
    const float wanted = m_Scrolled + glm::dot(distance, Forward());
    const float beyondBefore = m_Scrolled - Clamp(m_Scrolled);
    // Movement inside the range counts in full, and only 0.35 of that beyond it. If the last
    // offset is 100 and the view is at 110, a drag of 20 raises the excess from 10 to lerp(10, 30,
    // 0.35) = 17, so it ends at 117.
    ScrollTo(Clamp(wanted) +
             (wanted == Clamp(wanted) ? 0 : std::lerp(beyondBefore, wanted - Clamp(wanted), OverscrollGive)));
}

void ScrollView::LetGo(Vec2 velocity)
{
    StartRoutine(Moving, Glide(std::clamp(glm::dot(velocity, Forward()), -FastestFling, FastestFling)));
}

void ScrollView::Wheel(float notches)
{
    // Counts from the pending target, so quick notches add up: from 0, two of -1 aim at 110 and
    // then 220, if the range allows.
    SpringTo(Clamp(m_Target.value_or(m_Scrolled) - notches * UnitsPerNotch) * Forward());
}

bool ScrollView::CanScroll() const
{
    return GetLastOffset() + m_Before > RestingDistance;
}

void ScrollView::Configure(const AttributeList& attributes)
{
    Widget::Configure(attributes);
    m_Direction = attributes.GetDirection();
    m_Thumb = Canvas::Current().GetSprite(attributes.Text("thumb", EmptySprite));
    m_ThumbTint = attributes.Colour("tint");
}

void ScrollView::Arrange()
{
    Widget* content = GetContent();
    if (!content)
        return;
    // The child settles first, because its rectangle is read below.
    content->Arrange();
    const int along = Along(m_Direction);
    Vec2 position = content->GetPosition();
    // Lines up the top left corners, then adds the offset. The position across the scrolling axis
    // stays as it was.
    position[along] = (GetRect().At({0, 1}) - content->GetRect().At({0, 1}) + GetOffset())[along];
    content->SetPosition(position);
}

// The thumb runs just outside the clip, so that it covers no row.
void ScrollView::Paint(Painter& painter)
{
    if (!m_Thumb || !CanScroll())
        return;
    const int along = Along(m_Direction);
    const float view = GetSize()[along];
    const float range = GetLastOffset() + m_Before;
    // The thumb takes the share of the track that the view has of the whole length. With a view of
    // 200 and a range of 200 it is 100 long, and its centre runs from 50 to 150. The clamp below
    // keeps it on the track during overscroll.
    const float length = std::max(ShortestThumb, view * view / (view + range));
    const float fromStart = length / 2 + (view - length) * (Clamp(m_Scrolled) + m_Before) / range;

    Vec2 size(ThumbWidth);
    size[along] = length;
    const Vec2 centre = m_Direction == Direction::Vertical ? GetRect().max + Vec2(ThumbWidth / 2, -fromStart)
                                                           : GetRect().min + Vec2(fromStart, -ThumbWidth / 2);
    painter.Sliced(*m_Thumb, {Rect::Around(centre, size), m_Thumb->uv, m_ThumbTint});
}

Widget* ScrollView::GetContent() const
{
    const auto& children = GetNode().Children();
    return children.empty() ? nullptr : children.front()->Get<Widget>();
}

float ScrollView::GetLastOffset() const
{
    const Widget* content = GetContent();
    const float length = content ? content->GetSize()[Along(m_Direction)] : 0;
    // A child shorter than the view leaves just one valid offset, -m_Before. The max also keeps
    // the bounds in order, as std::clamp requires.
    return std::max(-m_Before, length + m_After - GetSize()[Along(m_Direction)]);
}

float ScrollView::Clamp(float scrolled) const
{
    return std::clamp(scrolled, -m_Before, GetLastOffset());
}

void ScrollView::ScrollTo(float scrolled)
{
    m_Scrolled = scrolled;
    Arrange();
    Report(Trigger::Change);
}

// Coasts until it is slow or past an end, then springs to its target or back inside.
Routine ScrollView::Glide(float speed)
{
    while (!m_Target && std::abs(speed) > RestingSpeed && m_Scrolled == Clamp(m_Scrolled)) {
        co_await NextFrame();
        speed *= std::exp(-Friction * Time().RealDelta());
        // The step is capped at the longest frame, so a stall doesn't throw the view far ahead.
        ScrollTo(m_Scrolled + speed * std::min<float>(Time().RealDelta(), GameTime::LongestFrame));
    }
    while (m_Scrolled != Clamp(m_Target.value_or(m_Scrolled))) {
        co_await NextFrame();
        // Read again after the wait, since the target and the range may have changed. Without a
        // target this is the nearest end.
        const float target = Clamp(m_Target.value_or(m_Scrolled));
        const float left = (m_Scrolled - target) * std::exp(-SpringPull * Time().RealDelta());
        // The decay alone would only creep closer, so the last 0.25 is jumped. The loop ends on
        // exact equality.
        ScrollTo(std::abs(left) > RestingDistance ? target + left : target);
    }
    m_Target.reset();
}

}  // namespace engine::ui
