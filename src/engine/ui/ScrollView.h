#pragma once

#include "engine/ui/Direction.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine::ui {

struct SpriteFrame;

// A clipped window on its one child, which the finger drags, flings or wheels, in real time. The offset is
// how far the child has moved from its start: y grows as a vertical list is scrolled down, and x falls as
// a horizontal one is scrolled to the right. It reports Change whenever the finger or a spring moves it.
class ScrollView : public Widget {
public:
    Direction GetDirection() const { return m_Direction; }

    Vec2 GetOffset() const { return m_Scrolled * Forward(); }
    // Jumps there and stops.
    void SetOffset(Vec2 offset);
    void ResetPosition() { SetOffset(Vec2(0)); }
    // For when the child has shrunk: jumps back to its end, if the view is beyond that.
    void KeepInBounds();
    // Moves the offset and the spring's target alike, and lets a drag or a fling go on.
    void Shift(Vec2 distance);

    void SpringTo(Vec2 offset);
    Vec2 GetSpringTarget() const { return m_Target.value_or(m_Scrolled) * Forward(); }

    // For a list that shows only some of its rows: the length of those before and after the child.
    void SetOverhang(float before, float after);

    // For the canvas
    void Grab();
    void Drag(Vec2 distance);
    void LetGo(Vec2 velocity);
    void Wheel(float notches);
    bool CanScroll() const;

    void Configure(const AttributeList& attributes) override;
    void Arrange() override;
    void Paint(Painter& painter) override;
    bool ClipsChildren() const override { return true; }
    bool TakesTouches() const override { return true; }
    bool IsControl() const override { return true; }

private:
    Vec2 Forward() const { return m_Direction == Direction::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
    Widget* GetContent() const;
    float GetLastOffset() const;
    float Clamp(float scrolled) const;
    void ScrollTo(float scrolled);
    Routine Glide(float speed);

    Direction m_Direction = Direction::Vertical;
    float m_Scrolled = 0;  // along Forward
    std::optional<float> m_Target;
    float m_Before = 0;
    float m_After = 0;
    const SpriteFrame* m_Thumb = nullptr;
    Color m_ThumbTint = White;
};

}  // namespace engine::ui
