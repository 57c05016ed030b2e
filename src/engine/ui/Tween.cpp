/*
 * Keeps a progress from 0 to 1, eases it, mixes the two ends by it and writes the result to the
 * target node. Being enabled is what playing means: Play enables the component, Stop disables it,
 * and Update moves the progress in between. Ahead predicts by the same delay, step and loop rules
 * without changing anything, so a change to Update belongs there too.
 */
#include "engine/ui/Tween.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

// Restarts the tween beside it whenever they are shown.
class Autoplay : public Component {
public:
    void OnEnable() override { GetNode().Get<Tween>()->Restart(); }
};

float Eased(Tween::Ease ease, float time)
{
    using enum Tween::Ease;
    switch (ease) {
    case In: return EaseIn(time);
    case Out: return EaseOut(time);
    case InOut: return EaseInOut(time);
    case Back: return EaseBack(time);
    default: return time;
    }
}

}  // namespace

void Tween::Restart()
{
    ResetToBeginning();
    // Play clears the wait only for a tween that stands, so one restarted in flight needs this to
    // have its delay again.
    m_Waited = 0;
    Play(true);
}

void Tween::SetRange(Vec3 from, Vec3 to)
{
    m_Settings.from = from;
    m_Settings.to = to;
}

Vec3 Tween::Ahead(float seconds) const
{
    if (!IsPlaying())
        return ValueAt(m_Progress);
    // What is left of the delay is used up first: with a delay of 0.5, 0.2 waited and 0.4 asked
    // for, it moves for 0.1 s.
    const float moving = std::max(seconds - std::max(m_Settings.delay - m_Waited, 0.f), 0.f);
    // Without a duration one step covers the whole way.
    const float step = m_Settings.duration > 0 ? moving / m_Settings.duration : 1;
    const float progress = m_Progress + (m_Forward ? step : -step);
    switch (m_Settings.loop) {
    case Loop::Repeat: return ValueAt(glm::fract(progress));
    case Loop::PingPong: {
        // Each second unit of progress is the way back.
        const float lap = glm::mod(progress, 2.f);
        // Running back past the start works as well: 0.3 less a step of 0.5 is -0.2, which gives a
        // lap of 1.8 and so 0.2.
        return ValueAt(lap > 1 ? 2 - lap : lap);
    }
    default: return ValueAt(std::clamp(progress, 0.f, 1.f));
    }
}

void Tween::Configure(const AttributeList& attributes)
{
    const auto property = attributes.Choice<Property>("property", {"position", "scale", "rotation", "alpha"});
    const auto read = [&](std::string_view name) {
        const Vec3 value = attributes.Numbers(name);
        // A widget turns about z, and a scale without depth would flatten the world of a view.
        if (property == Property::Rotation)
            return Vec3(0, 0, value.x);
        return Vec3(value.x, value.y, property == Property::Scale ? value.x : 0);
    };
    m_Settings = {.property = property,
                  .from = read("from"),
                  .to = read("to"),
                  .duration = attributes.Number("duration", m_Settings.duration),
                  .delay = attributes.Number("delay"),
                  .ease = attributes.Choice("ease", {"linear", "in", "out", "in-out", "back"}, m_Settings.ease),
                  .loop = attributes.Choice<Loop>("loop", {"once", "repeat", "ping-pong"}),
                  .realTime = attributes.Flag("realTime", true)};
    // Must be set before the reset below, which already writes to the target.
    m_MovesParent = true;
    ResetToBeginning();
    // Added last, since it restarts the tween with the settings read above.
    if (attributes.Flag("autoplay"))
        GetNode().Add<Autoplay>();
}

void Tween::Update()
{
    const float delta = m_Settings.realTime ? Time().RealDelta() : Time().Delta();
    m_Waited += delta;
    if (m_Waited < m_Settings.delay)
        return;

    const float step = m_Settings.duration > 0 ? delta / m_Settings.duration : 1;
    const float progress = m_Progress + (m_Forward ? step : -step);
    if (m_Settings.loop == Loop::Repeat) {
        Sample(glm::fract(progress));
        return;
    }
    Sample(std::clamp(progress, 0.f, 1.f));
    // The clamp returns its bounds exactly, so comparing floats for equality holds here.
    if (m_Progress != (m_Forward ? 1 : 0))
        return;
    if (m_Settings.loop == Loop::PingPong) {
        m_Forward = !m_Forward;
        return;
    }
    // Stopped before the call, so the callback can play it again; called through a copy, so it can
    // also set another callback.
    Stop();
    if (const Callback finished = m_OnFinished)
        finished();
}

void Tween::Play(bool forward)
{
    // Turning round in flight does not wait for the delay again.
    if (!IsPlaying())
        m_Waited = 0;
    m_Forward = forward;
    SetEnabled(true);
}

void Tween::Sample(float progress)
{
    m_Progress = progress;
    const Vec3 value = ValueAt(progress);
    Node& target = GetTarget();
    switch (m_Settings.property) {
    case Property::Position: target.SetLocalPosition(value); break;
    case Property::Scale: target.SetLocalScale(value); break;
    case Property::Rotation: target.SetLocalRotation(FromEuler(value)); break;
    case Property::Alpha:
        if (auto* widget = target.Get<Widget>())
            widget->SetAlpha(value.x);
        break;
    }
}

Vec3 Tween::ValueAt(float progress) const
{
    // The mix does not clamp, so an easing that passes 1 carries the value beyond its end.
    return glm::mix(m_Settings.from, m_Settings.to, Eased(m_Settings.ease, progress));
}

}  // namespace engine::ui
