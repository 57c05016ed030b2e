/*
 * Runs a button's on state, look and press movement. The on state lives in the sprite's name
 * alone, which SetOn changes and IsOn reads. Touch records when a press began or ended, and
 * GetPose derives the scale from that moment.
 */
#include "engine/ui/Button.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Easing.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

constexpr double DipSeconds = 0.07;
constexpr double RiseSeconds = 0.2;
constexpr float DeepestDip = 0.08f;
// A button as large as a card or the screen gives way by no more than this many units.
constexpr float WidestDip = 10;

const std::string OnSuffix = "_on";
const std::string OffSuffix = "_off";

// "Tab" for "Tab_on" and "Tab_off", and "Button_06" for itself and "Button_06_off".
std::string Stem(const std::string& sprite)
{
    return sprite.ends_with(OnSuffix) || sprite.ends_with(OffSuffix) ? sprite.substr(0, sprite.rfind('_')) : sprite;
}

}  // namespace

void Button::SetOn(bool on)
{
    if (on == IsOn())
        return;
    const std::string stem = Stem(GetSprite());
    // From "Tab_off" the stem is "Tab"; if the atlas has no "Tab", the button shows "Tab_on".
    if (on)
        SetSprite(Canvas::Current().HasSprite(stem) ? stem : stem + OnSuffix);
    else
        SetSprite(stem + OffSuffix);
}

bool Button::IsOn() const
{
    return !GetSprite().ends_with(OffSuffix);
}

void Button::Configure(const AttributeList& attributes)
{
    Control::Configure(attributes);
    m_DisabledSprite = attributes.Text("disabledSprite");
    m_Interactable = attributes.Flag("interactable", true);
}

void Button::Paint(Painter& painter)
{
    if (m_Interactable) {
        Control::Paint(painter);
        return;
    }
    const Canvas& canvas = Canvas::Current();
    const std::string disabled = m_DisabledSprite.empty() ? Stem(GetSprite()) + OffSuffix : m_DisabledSprite;
    const bool hasForm = canvas.HasSprite(disabled);
    if (const SpriteFrame* frame = canvas.GetSprite(hasForm ? disabled : GetSprite()))
        PaintFrame(painter, *frame, !hasForm);
}

Widget::Pose Button::GetPose() const
{
    // On a press the dip goes from 0 to 1. Afterwards it returns to 0 by way of slightly less, so
    // the button swells for a moment.
    const float dip =
        m_Pressed ? ShareSince(m_TouchedAt, DipSeconds) : 1 - EaseBack(ShareSince(m_TouchedAt, RiseSeconds));
    Pose pose = Control::GetPose();
    // A width of 100 gives the full 0.08, one of 400 gives 10 / 400 = 0.025. Buttons as wide as
    // the design keep still.
    if (GetSize().x < Canvas::DesignSize.x)
        pose.scale *= 1 - dip * std::min(DeepestDip, WidestDip / GetSize().x);
    return pose;
}

void Button::Touch(Trigger trigger, Vec2 point)
{
    // Triggers other than Press and Release leave the state as it is. The time is set on a change
    // alone, so further touches do not begin the dip again.
    const bool pressed = trigger == Trigger::Press ? m_Interactable : m_Pressed && trigger != Trigger::Release;
    if (pressed != m_Pressed) {
        m_Pressed = pressed;
        m_TouchedAt = Time().RealNow();
    }
    if (m_Interactable)
        Control::Touch(trigger, point);
}

}  // namespace engine::ui
