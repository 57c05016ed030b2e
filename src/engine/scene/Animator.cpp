/*
 * Plays one state at a time by writing the values of its tracks to nodes. Update advances the
 * time, then enters another state, by a transition or the state's own successor, or applies the
 * current one. The current state is a pointer into the graph, which the shared pointer keeps
 * alive, while parameters are copied and so belong to each animator.
 */
#include "engine/scene/Animator.h"

#include "engine/base/ContentError.h"
#include "engine/runtime/Engine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Needs at least one key. Outside the keys the nearest one holds; between them the value eases in
// and out. From 0 at time 0 to 10 at time 2, time 0.5 is a quarter of the way, which smoothstep
// turns into 0.15625, so the value is 1.5625.
Vec3 ValueAt(const Animator::Track& track, float time)
{
    const auto after = std::ranges::upper_bound(track.keys, time, {}, &Animator::Key::time);
    if (after == track.keys.begin())
        return after->value;
    const auto before = after - 1;
    if (after == track.keys.end() || track.property == Animator::Track::Property::Active)
        return before->value;
    return glm::mix(before->value, after->value, glm::smoothstep(before->time, after->time, time));
}

}  // namespace

Animator::Animator(std::shared_ptr<const Graph> graph)
    : m_Graph(std::move(graph)), m_State(&m_Graph->states.front()), m_Parameters(m_Graph->parameters)
{}

void Animator::OnEnable()
{
    // Triggers are dropped here, but parameters keep the values they were given.
    m_Triggers.clear();
    m_State = &m_Graph->states.front();
    m_Time = 0;
    if (m_HasApplied)  // the first time, the nodes below may still be in the making
        Apply(0);
}

void Animator::Update()
{
    // Lets a state that neither loops nor leads on be applied once past its end. With a length of
    // 1, a step from 0.98 to 1.01 still applies the last keys; after that the nodes are left
    // alone.
    const bool wasOver = m_Time > m_State->length;
    m_Time += m_Graph->realTime ? Time().RealDelta() : Time().Delta();

    const Transition* transition = TakeTransition();
    if (transition || (m_Time >= m_State->length && !m_State->next.empty())) {
        // The old state is brought to its end even when a transition cuts it short, so nodes that
        // the new state does not move are not left halfway.
        Apply(m_State->length);
        Play(transition ? transition->to : m_State->next);
    } else if (m_State->loops) {
        m_Time = std::fmod(m_Time, m_State->length);
        Apply(m_Time);
    } else if (!wasOver) {
        Apply(m_Time);
    }
}

void Animator::Play(std::string_view state)
{
    const std::vector<State>& states = m_Graph->states;
    const auto found = state.empty() ? states.begin() : std::ranges::find(states, state, &State::name);
    if (found == states.end())
        throw ContentError({GetNode().Name()}, fmt::format("has no animation state \"{}\"", state));
    m_State = &*found;
    m_Time = 0;
    Apply(0);
}

const Animator::Transition* Animator::TakeTransition()
{
    // The first transition that fits wins. One without a source is skipped while its target is
    // playing, or it would restart that state on every update. A trigger is erased only when its
    // transition is taken, and a parameter that was never set counts as 0.
    for (const Transition& transition : m_Graph->transitions) {
        if (transition.from.empty() ? IsInState(transition.to) : !IsInState(transition.from))
            continue;
        if (transition.trigger.empty() ? m_Parameters[transition.parameter] == transition.equals
                                       : m_Triggers.erase(transition.trigger) > 0)
            return &transition;
    }
    return nullptr;
}

void Animator::Apply(float time)
{
    m_HasApplied = true;
    for (const Track& track : m_State->tracks) {
        Node& node = track.node.empty() ? GetNode() : GetNode().At(track.node);
        const Vec3 value = ValueAt(track, time);
        switch (track.property) {
            using enum Track::Property;
        case Position: node.SetLocalPosition(value); break;
        case Rotation: node.SetLocalRotation(FromEuler(value)); break;
        case Scale: node.SetLocalScale(value); break;
        case Active: node.SetActive(value.x != 0); break;
        }
    }
}

}  // namespace engine
